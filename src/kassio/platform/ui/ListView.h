#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kassio/platform/ui/ScrollView.h"

namespace kassio::platform {

class ListView;

struct IndexPath {
  int section = 0;
  int item = 0;
  bool operator==(const IndexPath&) const = default;
};

class ListDataSource {
 public:
  virtual ~ListDataSource() = default;
  virtual int numberOfSections(ListView&) { return 1; }
  virtual int numberOfItems(ListView&, int section) = 0;
  virtual std::shared_ptr<View> cellForItem(ListView&, IndexPath indexPath) = 0;
};

class ListDelegate {
 public:
  virtual ~ListDelegate() = default;
  virtual void didSelectItem(ListView&, IndexPath) {}
  virtual void willDisplayCell(ListView&, View&, IndexPath) {}
  // A paged list came to rest on `page` after a swipe.
  virtual void didEndDecelerating(ListView&) {}
};

// A list of cells from a data source (a table or a collection). Reloading asks the data source
// for every row's index path and builds the first screenful of cells; a cell past those is built
// when something first asks for it (drawn, described, tapped into), as a phone builds a row as it
// scrolls into view, so a list of 20,000 rows costs its rows' models, not 20,000 cells. A dump
// still shows every row.
class ListView : public ScrollView {
 public:
  std::string kind() const override { return "list"; }

  std::weak_ptr<ListDataSource> dataSource;
  std::weak_ptr<ListDelegate> delegate;
  bool allowsSelection = true;
  // Rows follow one another down the list, or side by side across it (a strip of cards).
  enum class ScrollDirection { vertical, horizontal };
  ScrollDirection scrollDirection = ScrollDirection::vertical;
  double interitemSpacing = 0;  // between side-by-side rows

  // Cells built on reload. Within them a row the data source gives no cell for is left out;
  // past them every index path is a row, and one without a cell shows as an empty view.
  static constexpr std::size_t rowsBuiltOnReload = 64;

  void reloadData();
  std::size_t rowCount() const { return indexPaths_.size(); }
  // The row's cell, built if it was not yet; null past the last row.
  std::shared_ptr<View> row(std::size_t row) const;
  // Every row's cell in order, across sections (building those not yet built).
  const std::vector<std::shared_ptr<View>>& rows() const;
  const std::vector<IndexPath>& indexPaths() const { return indexPaths_; }
  std::shared_ptr<View> cell(IndexPath indexPath) const;
  std::optional<IndexPath> indexPathForRow(std::size_t row) const;

  // A person's tap on a row: the delegate's selection.
  bool selectRow(std::size_t row);
  std::optional<IndexPath> selectedIndexPath() const { return selected_; }

  // Paged lists: the page the list rests on.
  int currentPage() const { return currentPage_; }
  void scrollToPage(int page);  // ends the deceleration, telling the delegate

  // Where a row comes to rest when the list is moved to it.
  enum class ScrollPosition { left, right };
  // Moves the list to the row at `indexPath` (a paged list to that row's page) without a swipe:
  // the delegate hears of no deceleration. An index path the list does not hold does nothing.
  // Movement is instantaneous in the headless kit, animated or not.
  void scrollToItem(IndexPath indexPath, ScrollPosition position, bool animated);
  // The rows in view: the page a paged list rests on, every row of any other list.
  std::vector<IndexPath> indexPathsForVisibleItems() const;

  void describe(nlohmann::ordered_json& out) const override;
  // Rows' texts count as the list's own: rows are not subviews.
  void ownTexts(std::vector<std::string>& out) const override;

 private:
  // Asks the data source for a row past those built on reload. Building a cell does not change
  // what the list shows, so the const readers may do it.
  std::shared_ptr<View> build(std::size_t row) const;

  mutable std::vector<std::shared_ptr<View>> rows_;  // null until built
  std::uint64_t reloads_ = 0;
  std::vector<IndexPath> indexPaths_;
  std::optional<IndexPath> selected_;
  int currentPage_ = 0;
};

class TableView : public ListView {};
class CollectionView : public ListView {};

}  // namespace kassio::platform
