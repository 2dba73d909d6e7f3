#include "link/errtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ErrText, TheReadersCodesGiveTheirMessagesAsTheReaderWordsThem) {
  struct {
    const char* name;
    const char* code;
    const char* message;
  } const cases[] = {
      {"the lowest code", "80", "Command OK....."},
      {"the reader's failure", "81", "Command FAILURE...."},
      {"no card", "83", "Card not exist, please put a card in front of the reader"},
      {"a wrong key", "8C", "The authentication failure...."},
      {"the highest code", "96", "The Operation Do Not Success...."},
      // The reader lists its codes out of numeric order (87 before 85, 89
      // last): a search that counted on that order would miss them.
      {"87, listed before 85", "87", "Error...."},
      {"89, listed last", "89",
       "The parameter of the command or the Format of the command Erro..."},
      // The reader's own spelling, doubled blank included.
      {"the doubled blank of 91", "91", "The Foarmat Of  The Command Erro...."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reader_link::gf_geterrtext(std::string(c.code)), c.message);
  }
}

TEST(ErrText, UnknownCommandHasTwoCodes) {
  for (const char* code : {"85", "8F"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(reader_link::gf_geterrtext(std::string(code)), "Reader received unknown command....");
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
