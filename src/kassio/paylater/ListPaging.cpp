/*
 * Finds the page a paged list rests on from its offset and width.
 */
#include "kassio/paylater/ListPaging.h"

#include <algorithm>
#include <cmath>

#include "kassio/platform/ui/ListView.h"

namespace kassio {

int restingPage(const platform::ListView& list, int pageCount) {
  const double width = list.frame.size.width;
  if (pageCount <= 0 || !(width > 0)) return 0;
  // For example, an offset of 1000 over a width of 334 gives 2.99, which rounds to page 3.
  const double page = std::round(list.contentOffset.x / width);
  if (!std::isfinite(page)) return 0;
  return static_cast<int>(std::clamp(page, 0.0, static_cast<double>(pageCount - 1)));
}

}  // namespace kassio
