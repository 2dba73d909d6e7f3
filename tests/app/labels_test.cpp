// Every list and edit box of hfdemo's pages is named for assistive
// technology by the label beside it, so a screen reader announces "Port："
// rather than only the item shown.
#include <QWidget>

#include "hfdemo/hfdemo_parts.h"
#include "main_window_fixture.h"
#include "tests/support/accessibility.h"

namespace {

using app_test::main_window;

// The page is part of the key: a control is searched for below its page, not in the whole window.
struct labelled_control {
  const char* page;
  const char* control;
  const char* label;
};

// The texts are compared exactly, including their spelling and the kind of colon: Port and
// BaudRate have the full-width one, Separator(s) the ASCII one. Several labels occur more than
// once, so a label alone does not identify a control.
constexpr labelled_control labelled_controls[] = {
    {"tp_1", "ddlb_1", "Port："},
    {"tp_1", "ddlb_2", "BaudRate："},
    {"tp_1", "ddlb_3", "Separator(s):"},
    {"tp_2", "ddlb_4", "Starting Adress"},
    {"tp_2", "ddlb_5", "Number of Blocks"},
    {"tp_2", "ddlb_6", "Block Key"},
    {"tp_2", "ddlb_7", "Starting Adress"},
    {"tp_2", "ddlb_8", "Number of Blocks"},
    {"tp_2", "ddlb_9", "Block Key"},
    {"tp_2", "sle_10", "Data Writing"},
    {"tp_2", "ddlb_12", "Reading Interval(S)"},
    {"tp_3", "ddlb_10", "Flag"},
    {"tp_3", "sle_22", "Uid Information"},
    {"tp_3", "sle_20", "Starting Adress"},
    {"tp_3", "sle_21", "Number of Blocks"},
    {"tp_3", "ddlb_11", "Flag"},
    {"tp_3", "sle_26", "Uid Information"},
    {"tp_3", "sle_23", "Starting Adress"},
    {"tp_3", "sle_24", "Number of Blocks"},
    {"tp_3", "sle_25", "Data Writing"},
    {"tp_3", "ddlb_13", "Reading Interval(S)"},
};

TEST_F(main_window, ListsAndEditBoxesAreNamedByTheirLabels) {
  auto& w = open(two_ports, hfdemo::hfdemo_parts());
  for (const labelled_control& c : labelled_controls) {
    // Names the row in a failure, for instance tp_2.ddlb_7, since the label text may be shared.
    SCOPED_TRACE(std::string(c.page) + "." + c.control);
    auto* page = w.findChild<QWidget*>(c.page);
    // A missing page or control ends the test here, before the pointer is used, so the rows after
    // it are not checked in that run.
    ASSERT_NE(page, nullptr);
    auto* control = page->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(test_support::accessible_label(*control), c.label);
  }
}

}  // namespace
