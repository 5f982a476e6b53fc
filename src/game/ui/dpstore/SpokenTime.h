#pragma once
// The words a wall clock says for a time of day, as the names of their sounds:
// English "en_sd_…" (now, the hour on a 12-hour dial, the minutes, am or pm)
// or Chinese "sd_…" (time, the hour, dian, and the minutes with fen unless 0).
#include <string>
#include <vector>

namespace hospital::ui::dpstore {

std::vector<std::string> spokenTime(int hour, int minute, bool english);

}  // namespace hospital::ui::dpstore
