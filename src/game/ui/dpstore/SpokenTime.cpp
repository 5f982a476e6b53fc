/*
 * Turns a time of day into the ordered list of sound names that speak it, in English or Chinese;
 * the words are built bare and get their language prefix in one last pass.
 */
#include "game/ui/dpstore/SpokenTime.h"

namespace hospital::ui::dpstore {
namespace {

std::vector<std::string> englishWords(int hour, int minute) {
    // Hour 0 says 12 and 13 says 1, while 12 stays 12.
    std::vector<std::string> words{"now", std::to_string(hour == 0 ? 12 : hour > 12 ? hour - 12 : hour)};
    if (minute > 0 && minute < 10) {
        // 9:05 says "0", then "5"; a full hour adds no minute words.
        words.insert(words.end(), {"0", std::to_string(minute)});
    } else if (minute >= 10 && minute <= 20) {
        words.push_back(std::to_string(minute));
    } else if (minute > 20) {
        // 47 gives "40" and "7"; 30 gives "30" alone.
        words.push_back(std::to_string(minute / 10 * 10));
        if (minute % 10) words.push_back(std::to_string(minute % 10));
    }
    words.push_back(hour < 12 ? "am" : "pm");
    for (std::string& w : words) w = "en_sd_" + w;
    return words;
}

// Up to 10 a word of its own; above, the tens (from 2), "10", then the ones unless 0.
void chineseNumber(int n, std::vector<std::string>& words) {
    if (n <= 10) {
        words.push_back(std::to_string(n));
        return;
    }
    // 15 gives "10", "5"; 23 gives "2", "10", "3"; 40 gives "4", "10".
    if (n / 10 >= 2) words.push_back(std::to_string(n / 10));
    words.push_back("10");
    if (n % 10) words.push_back(std::to_string(n % 10));
}

std::vector<std::string> chineseWords(int hour, int minute) {
    std::vector<std::string> words{"time"};
    chineseNumber(hour, words);
    words.push_back("dian");
    if (minute) {
        chineseNumber(minute, words);
        words.push_back("fen");
    }
    for (std::string& w : words) w = "sd_" + w;
    return words;
}

}  // namespace

std::vector<std::string> spokenTime(int hour, int minute, bool english) {
    return english ? englishWords(hour, minute) : chineseWords(hour, minute);
}

}  // namespace hospital::ui::dpstore
