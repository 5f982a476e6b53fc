"""What the artwork generators share: the palette, the outline classes and
the writing of an art file (assets/README.md describes the format).

Python standard library only.
"""
import os

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

OUTLINE = "#4A3428"
CREAM = "#FFF4DC"
WHITE = "#FFFFFF"
SUN = "#FFD447"
BULB = "#FFE66B"
ORANGE = "#FF9F43"
CORAL = "#FF6B6B"
PINK = "#FF9FC2"
MINT = "#7ED9A6"
SKY = "#6EC6F5"
BLUE = "#4A90E2"
LILAC = "#B49CF2"
WOOD = "#C98B55"
DARK_WOOD = "#A86F4C"
PEACH = "#E8B08A"
STEEL = "#B8C4CC"
OFF = "#5B6770"
GRASS = "#5CC48A"
BROWN = "#8A5A3C"


def outlined(width):
    """The class of a shape drawn with the outline of that width: `.o6` and so on."""
    return (".o%d { stroke: %s; stroke-width: %d; stroke-linejoin: round; stroke-linecap: round; }"
            % (width, OUTLINE, width))


def lined(width):
    """The class of an unfilled outline stroke of that width: `.l4` and so on."""
    return (".l%d { fill: none; stroke: %s; stroke-width: %d; stroke-linejoin: round; stroke-linecap: round; }"
            % (width, OUTLINE, width))


def style(*rules):
    """A <style> element for the <defs> of an art file, a rule a line."""
    return "    <style>\n%s\n    </style>" % "\n".join("      " + r for r in rules)


def num(v):
    """A coordinate with at most one decimal and no trailing zeros."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


def write_svg(path, comment, generator, styles, body, defs=""):
    """Writes an art file: the comment and its generator, the styles and the
    defs, then the symbols of `body`."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg">\n')
        f.write("  <!-- %s Written by %s. -->\n" % (comment, generator))
        f.write("  <defs>\n")
        f.write(styles + "\n")
        if defs:
            f.write(defs + "\n")
        f.write(body)
        f.write("  </defs>\n</svg>\n")
