#include "link/errtext.h"

#include <array>
#include <utility>

namespace reader_link {

namespace {

// In the reader's order, first match wins; the texts are the reader
// documentation's own, spelling and doubled blank included.
constexpr std::array<std::pair<const char*, const char*>, 19> messages{{
    {"80", "Command OK....."},
    {"81", "Command FAILURE...."},
    {"82", "Reader reply time out error...."},
    {"83", "Card not exist, please put a card in front of the reader"},
    {"84", "The data is error...."},
    {"87", "Error...."},
    {"85", "Reader received unknown command...."},
    {"8F", "Reader received unknown command...."},
    {"8A", "Some Erro appear in the card InitVal process..."},
    {"8B", "Get The Wrong Snr during anticollison loop...."},
    {"8C", "The authentication failure...."},
    {"90", "The Card do not support this command...."},
    {"91", "The Foarmat Of  The Command Erro...."},
    {"92", "Do not support Option mode...."},
    {"93", "The Block Do Not Exist...."},
    {"94", "The Object have been locked...."},
    {"95", "The lock Operation Do Not Success...."},
    {"96", "The Operation Do Not Success...."},
    {"89", "The parameter of the command or the Format of the command Erro..."},
}};

}  // namespace

std::string gf_geterrtext(const std::optional<std::string>& as_hex) {
  if (!as_hex) return "";
  for (const auto& [code, message] : messages) {
    if (*as_hex == code) return message;
  }
  return "";
}

}  // namespace reader_link
