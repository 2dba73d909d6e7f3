// Choosing a list item as a user does.
#pragma once

namespace runtime {
class dropdown;
}

namespace test_support {

// Picks item index (from 1) with Up and Down on the focused list, as a
// user at the keyboard does: each key that moves the selection raises
// selectionchanged, so every item on the way is chosen in its turn.
void choose(runtime::dropdown& list, int index);

// Picks item index (from 1) with the mouse: a click on the list opens it,
// a click on the item closes it and raises selectionchanged once, whatever
// lies between the old item and the new.  For a list whose every
// selectionchanged does what the items on the way must not do (trpdemo's
// scan-kind and page lists send the reader a command each).  Fails the
// test when the list does not open or the click chooses nothing.
void choose_with_mouse(runtime::dropdown& list, int index);

}  // namespace test_support
