#pragma once
#include <string>
#include <string_view>

namespace engine {

// Text from outside (paths, URLs) as a log line may show it: every byte outside printable
// ASCII becomes \xNN, so such text can neither forge extra log lines nor garble a terminal.
std::string printable(std::string_view text);
// The same between two `mark`s: how a log line shows a name or a value it was given.
std::string quote(std::string_view text, char mark = '\'');

}  // namespace engine
