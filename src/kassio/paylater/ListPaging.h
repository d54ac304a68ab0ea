#pragma once

namespace kassio::platform {
class ListView;
}

namespace kassio {

// The page a horizontally paged list rests on: its content offset over its width, rounded to
// the nearest page (halves away from zero), so a width that is not a whole multiple of the page
// still names the nearest one. Kept within [0, pageCount - 1]; 0 while the list has no width
// or no pages.
int restingPage(const platform::ListView& list, int pageCount);

}  // namespace kassio
