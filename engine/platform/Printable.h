#pragma once
#include <string>
#include <string_view>

namespace engine {

// Text from outside (paths, URLs) as a log line may show it: every byte outside printable
// ASCII becomes \xNN, so such text can neither forge extra log lines nor garble a terminal.
std::string printable(std::string_view text);

}  // namespace engine
