#include "runtime/assets/art_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art_folder.h"
#include "runtime/assets/svg_fragment.h"

namespace rt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives access to the SVG text behind a part that is expected to be drawn. The reference points
// into the part's own drawing, so the parsed ArtFile has to stay in scope while it is used.
const SvgFragment& drawingOf(const Part& part) {
    auto* f = dynamic_cast<const SvgFragment*>(part.drawing.get());
    EXPECT_NE(f, nullptr);
    return *f;
}

TEST(ArtFile, ReadsSymbolsWithLinkageFramesAndLabels) {
    ArtFile art = parseArtFile(test::artFileText(R"svg(<symbol id="Lamp" data-class="ui.base.Lamp" data-frames="3">
  <rect width="10" height="10"/>
  <g data-frame="1" data-label="off"><circle r="5"/></g>
  <g data-frame="2-3" data-label="on" transform="translate(5 0)"><circle r="6"/><circle r="7"/></g>
</symbol>
<g id="NotASymbolInDefs"/>)svg"),
                               "lamp.svg");
    // The message after << is evaluated only when the check fails, and then the list has an entry,
    // so front() is never called on an empty list here.
    ASSERT_TRUE(art.problems.empty()) << art.problems.front();
    ASSERT_EQ(art.symbols.size(), 1u);
    const SymbolDef& lamp = *art.symbols[0];
    EXPECT_EQ(lamp.id, "Lamp");
    EXPECT_EQ(lamp.className, "ui.base.Lamp");
    EXPECT_EQ(lamp.frames, 3);
    EXPECT_EQ(lamp.where(), "lamp.svg:3");
    ASSERT_EQ(lamp.labels.size(), 2u);
    EXPECT_EQ(lamp.labels[0].name, "off");
    // A label names one frame, so the group on frames 2-3 puts its label on the first of them.
    EXPECT_EQ(lamp.labels[1].frame, 2);
    ASSERT_EQ(lamp.parts.size(), 3u);
    // The rect carries no data-frame and keeps the default span; it is not given an explicit 1 to
    // 3.
    EXPECT_EQ(lamp.parts[0].frames, FrameSpan{});
    EXPECT_EQ(lamp.parts[1].frames, (FrameSpan{1, 1}));
    EXPECT_EQ(lamp.parts[2].frames, (FrameSpan{2, 3}));
    // The frame group's transform goes into its drawing, which merges both circles.
    EXPECT_THAT(drawingOf(lamp.parts[2]).document(), HasSubstr("<g transform=\"matrix(1 0 0 1 5 0)\"><circle r=\"6\""));
    EXPECT_EQ(drawingOf(lamp.parts[2]).where(), "lamp.svg:6");
}

TEST(ArtFile, ReadsInstancesNamedGroupsAndNamedLeaves) {
    // Lamp is not defined in this text and still raises no problem. The parser only records the
    // name an instance refers to; whether that symbol exists is found out by the AssetLibrary,
    // which sees the other files.
    ArtFile art = parseArtFile(test::artFileText(R"svg(<path id="shared" d="M0 0 H5"/>
<symbol id="Room">
  <use href="#shared"/>
  <use xlink:href="#Lamp" data-name="lamp1" x="3" y="4" transform="scale(2)"/>
  <g data-name="zhiTi" data-class="ui.f1.ZhiTi" data-frames="2" transform="translate(7 8)">
    <g data-frame="2"><use href="#Lamp" data-name="inner"/></g>
  </g>
  <circle data-name="onLight" r="4" transform="translate(1 1)"/>
  <g><use href="#Lamp"/></g>
</symbol>)svg"),
                               "room.svg");
    ASSERT_TRUE(art.problems.empty()) << art.problems.front();
    const SymbolDef& room = *art.symbols.at(0);
    ASSERT_EQ(room.parts.size(), 5u);

    ASSERT_TRUE(room.parts[0].drawing) << "a <use> of a plain definition is drawing";
    EXPECT_THAT(drawingOf(room.parts[0]).document(), HasSubstr("<path id=\"shared\""));

    const Part& lamp = room.parts[1];
    EXPECT_EQ(lamp.name, "lamp1");
    EXPECT_EQ(lamp.symbol, "Lamp");
    // The x and y of a <use> act as a translation inside its transform, so scale(2) doubles them
    // too: (3, 4) becomes (6, 8).
    EXPECT_EQ(lamp.transform, (Matrix{2, 0, 0, 2, 6, 8}));

    const Part& zhiTi = room.parts[2];
    ASSERT_TRUE(zhiTi.inner);
    EXPECT_EQ(zhiTi.name, "zhiTi");
    EXPECT_EQ(zhiTi.transform, (Matrix{1, 0, 0, 1, 7, 8}));
    EXPECT_EQ(zhiTi.inner->className, "ui.f1.ZhiTi");
    EXPECT_EQ(zhiTi.inner->frames, 2);
    ASSERT_EQ(zhiTi.inner->parts.size(), 1u);
    EXPECT_EQ(zhiTi.inner->parts[0].name, "inner");
    // The frame group itself leaves no part behind. Its child moves up into the parts of zhiTi and
    // takes over the span of the group.
    EXPECT_EQ(zhiTi.inner->parts[0].frames, (FrameSpan{2, 2}));

    const Part& light = room.parts[3];
    EXPECT_EQ(light.name, "onLight");
    EXPECT_EQ(light.transform, (Matrix{1, 0, 0, 1, 1, 1}));
    ASSERT_TRUE(light.inner);
    // A named leaf becomes a part with an inner symbol around its drawing. The transform moves to
    // the part and must be gone from the drawing, or the circle would be shifted twice.
    EXPECT_THAT(drawingOf(light.inner->parts.at(0)).document(), HasSubstr("<circle r=\"4\"/>"));

    const Part& group = room.parts[4];
    ASSERT_TRUE(group.inner) << "a group holding an instance is built, not drawn";
    EXPECT_EQ(group.inner->parts.at(0).symbol, "Lamp");
}

TEST(ArtFile, ANamedPartOnConsecutiveFramesIsOnePartWithATransformPerFrame) {
    ArtFile art = parseArtFile(test::artFileText(R"svg(<symbol id="Lift" data-frames="6" data-stops="1, 6">
  <g data-frame="1"><use href="#Door" data-name="door"/><g data-name="sign"><rect width="2" height="2"/></g></g>
  <g data-frame="2-3"><use href="#Door" data-name="door" x="10"/><g data-name="sign"><rect width="3" height="2"/></g></g>
  <g data-frame="4"><use href="#Door" data-name="door" transform="translate(30 0)"/></g>
  <g data-frame="6"><use href="#Door" data-name="door"/></g>
</symbol>)svg"),
                               "lift.svg");
    ASSERT_TRUE(art.problems.empty()) << art.problems.front();
    const SymbolDef& lift = *art.symbols.at(0);
    EXPECT_EQ(lift.stops, (std::vector<int>{1, 6}));
    std::vector<std::string> names;
    for (const Part& p : lift.parts) names.push_back(p.name);
    // Seven named elements give four parts. The door on frames 1, 2-3 and 4 is joined into one,
    // while frame 5 has no door, so the one on frame 6 starts afresh. The signs share a name but
    // differ in width, 2 against 3, and stay apart.
    EXPECT_EQ(names, (std::vector<std::string>{"door", "sign", "sign", "door"}))
        << "a sign of other content and a door after a gap are parts of their own";
    const Part& door = lift.parts[0];
    EXPECT_EQ(door.frames, (FrameSpan{1, 4}));
    // One matrix per frame of the span, starting at its first frame: frame 1 is the identity,
    // frames 2 and 3 both repeat the offset 10 of their shared group, and frame 4 has 30.
    EXPECT_EQ(door.frameTransforms, (std::vector<Matrix>{Matrix{}, Matrix::translation(10, 0),
                                                         Matrix::translation(10, 0), Matrix::translation(30, 0)}));
    // The first sign comes from a single frame group, so there is no movement to record and the
    // list stays empty.
    EXPECT_TRUE(lift.parts[1].frameTransforms.empty());
}

TEST(ArtFile, ADynamicTextIsReadWithItsFontSizeColourAndAlignment) {
    ArtFile art = parseArtFile(test::artFileText(R"svg(<symbol id="Ticket">
  <text data-name="number" data-dynamic="true" x="10" y="40" font-size="30" fill="#FF0000" text-anchor="middle"
        style="font-family: 'Noto Sans CJK TC', sans-serif; font-weight: 700; fill: #0A0"> A <tspan>12</tspan>
  </text>
  <text data-name="plain" data-dynamic="true">x</text>
  <text data-name="bad" data-dynamic="true" font-size="2em" fill="red" text-anchor="left">y</text>
</symbol>)svg"),
                               "t.svg");
    // The three bad values sit on one element and are reported separately, and ElementsAre also
    // fixes their order. The element still becomes a part, as the count of three below shows.
    EXPECT_THAT(art.problems, ElementsAre("t.svg:8: bad fill \"red\" of a dynamic text",
                                          "t.svg:8: bad font-size \"2em\" of a dynamic text",
                                          "t.svg:8: bad text-anchor \"left\" of a dynamic text"));
    const SymbolDef& ticket = *art.symbols.at(0);
    ASSERT_EQ(ticket.parts.size(), 3u);
    ASSERT_TRUE(ticket.parts[0].text);
    const TextPart& number = *ticket.parts[0].text;
    // Text inside the tspan is included, runs of white space and line breaks shrink to one space,
    // and the ends are trimmed.
    EXPECT_EQ(number.text, "A 12");
    EXPECT_EQ(number.anchor, (Point{10, 40}));
    // The first family of the list is taken without its quotes, weight 700 counts as bold, and the
    // short colour #0A0 doubles its digits to 00AA00. The size 30 comes from the attribute, since
    // the style does not set one.
    EXPECT_EQ(number.format, (TextFormat{"Noto Sans CJK TC", 30, 0x00AA00, true, TextFormat::Align::Center}))
        << "the style attribute wins over the attributes";
    EXPECT_EQ(ticket.parts[1].text->format, TextFormat{}) << "the defaults";
}

TEST(ArtFile, SharesDefinitionsAndStylesWithEveryDrawing) {
    // The text is written out in full because artFileText offers no place for a <style>, the xlink
    // namespace or a group outside <defs>.
    ArtFile art = parseArtFile(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
<style>.a { fill: red; }</style>
<defs><linearGradient id="g"/><symbol id="A"><defs><filter id="f"/></defs><rect class="a"/></symbol></defs>
<g id="B"><rect fill="url(#g)"/></g>
</svg>)svg",
                               "shared.svg");
    ASSERT_TRUE(art.problems.empty()) << art.problems.front();
    ASSERT_EQ(art.symbols.size(), 2u);
    // A group with an id directly under the root counts as a symbol. The first test shows the
    // opposite case, where such a group inside <defs> is not one.
    EXPECT_EQ(art.symbols[1]->id, "B");
    for (const auto& def : art.symbols) {
        // The filter is declared inside symbol A, yet the drawing of B must carry it as well,
        // because ids are shared across the file.
        std::string doc = drawingOf(def->parts.at(0)).document();
        EXPECT_THAT(doc, HasSubstr("xmlns:xlink=\"http://www.w3.org/1999/xlink\""));
        EXPECT_THAT(doc, HasSubstr("<linearGradient id=\"g\"/>"));
        EXPECT_THAT(doc, HasSubstr("<filter id=\"f\"/>"));
        EXPECT_THAT(doc, HasSubstr(".a { fill: red; }"));
    }
}

TEST(ArtFile, ReportsProblemsWithPathAndLine) {
    struct Case {
        std::string body;
        std::string problem;
    } cases[] = {
        {"<symbol id=\"A\" data-frames=\"2\">\n<g data-frame=\"3\"/></symbol>",
         "f.svg:4: frame 3 is out of range (the symbol has 2 frames)"},
        {"<symbol id=\"A\" data-frames=\"2\">\n<g data-frame=\"2-1\"/></symbol>", "f.svg:4: bad data-frame \"2-1\""},
        {"<symbol id=\"A\" data-frames=\"0\"/>", "f.svg:3: bad data-frames \"0\""},
        {"<symbol id=\"A\">\n<g data-frame=\"1\"/></symbol>",
         "f.svg:4: data-frame belongs on a direct child of a symbol with data-frames"},
        {"<symbol id=\"A\" data-frames=\"2\"><g>\n<g data-frame=\"1\"/></g></symbol>",
         "f.svg:4: data-frame belongs on a direct child of a symbol with data-frames"},
        {"<symbol>\n</symbol>", "f.svg:3: a symbol without an id"},
        {"<symbol id=\"A\">\n<use href=\"#B\" transform=\"scale(inf)\"/></symbol>",
         "f.svg:4: bad transform \"scale(inf)\""},
        {"<symbol id=\"A\">\n<use href=\"#B\" transform=\"spin(3)\"/></symbol>", "f.svg:4: bad transform \"spin(3)\""},
        {"<symbol id=\"A\">\n<use href=\"#B\" data-name=\"b\" x=\"nan\"/></symbol>", "f.svg:4: bad x \"nan\""},
        {"<symbol id=\"A\" data-frames=\"2\"\ndata-stops=\"1,3\"/>",
         "f.svg:3: bad data-stops \"1,3\" (frames 1..2, or all)"},
        {"<symbol id=\"A\" data-stops=\"all\"/>", "f.svg:3: data-stops belongs on a symbol or group with data-frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // ElementsAre with one entry also demands that a fault is reported once and causes no
        // further problems.
        EXPECT_THAT(parseArtFile(test::artFileText(c.body), "f.svg").problems, ElementsAre(c.problem));
    }
}

TEST(ArtFile, SkipsAMalformedFileNamingItsLine) {
    ArtFile art = parseArtFile("<svg>\n<defs>\n<symbol id=\"A\">\n<rect></symbol>\n</svg>", "bad.svg");
    EXPECT_TRUE(art.symbols.empty());
    ASSERT_EQ(art.problems.size(), 1u);
    EXPECT_THAT(art.problems[0], HasSubstr("bad.svg:4: malformed SVG"));

    EXPECT_THAT(parseArtFile("<html/>", "page.svg").problems, ElementsAre("page.svg:1: the root element is not <svg>"));
    // A file that cannot be read has no line to point to, so the message holds just the path.
    EXPECT_THAT(loadArtFile("/nonexistent/x.svg").problems, ElementsAre("/nonexistent/x.svg: cannot be read"));
}

}  // namespace
}  // namespace rt
