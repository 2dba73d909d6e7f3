// Choosing a list item with the keys, as a user does.
#pragma once

namespace runtime {
class dropdown;
}

namespace test_support {

// Picks item index (from 1) with Up and Down: each key that moves the
// selection raises selectionchanged.
void choose(runtime::dropdown& list, int index);

}  // namespace test_support
