/*
 * Pins down the lookup from a reader's two-character status code to its message. One table lists
 * the codes that have a text, the other near misses that must give an empty string. Together they
 * show that the match is exact: no trimming, no change of case and no nearest code.
 */
#include "link/errtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ErrText, EveryCodeOfTheReaderHasItsMessage) {
  struct {
    const char* code;
    const char* message;
  } const cases[] = {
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The whole text is compared, so its spelling and dots count as they stand. 85 and 8F share
    // one message, so a text does not always lead back to a single code.
    EXPECT_EQ(reader_link::gf_geterrtext(std::string(c.code)), c.message);
  }
}

TEST(ErrText, AnythingButAnExactCodeHasNoMessage) {
  struct {
    const char* name;
    // Optional, so that a null code can be told from an empty one; both end in "".
    std::optional<std::string> code;
  } const cases[] = {
      {"lower case 8f", "8f"}, {"leading blank", " 80"}, {"trailing blank", "80 "},
      {"three digits", "800"}, {"one digit", "8"},       {"empty", ""},
      {"null", std::nullopt},  {"gap 86", "86"},         {"gap 88", "88"},
      {"gap 8D", "8D"},        {"gap 8E", "8E"},         {"below 80", "7F"},
      {"zero", "00"},          {"above 96", "97"},       {"far above", "FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reader_link::gf_geterrtext(c.code), "");
  }
}

}  // namespace
