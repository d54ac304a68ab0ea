#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kassio/dashboard/DashboardTransactionListCollectionViewCell.h"
#include "kassio/dashboard/MiniStatementResponse.h"
#include "kassio/dashboard/TransactionCellDataAdapter.h"
#include "kassio/platform/ui/ListAdapter.h"
#include "kassio/platform/ui/Screen.h"

namespace kassio {

// Drives the dashboard's list of latest transactions: one row per transaction of the last mini
// statement handed over, bank EMI transactions left out, in the statement's order.
class DashboardTransactionsListCollectionViewManager final
    : public platform::ListAdapter<TransactionCellDataAdapter, DashboardTransactionListCollectionViewCell> {
 public:
  std::weak_ptr<platform::ListView> collectionView;
  std::weak_ptr<platform::View> emptyView;
  // Lets the list ask its owner to present a screen.
  std::function<void(std::shared_ptr<platform::Screen>)> presentVC;
  // A tap on a row, by its index.
  std::function<void(int)> didSelectAtIndexRow;
  bool initiallyAnimates = false;

  // Becomes the list's data source and delegate, and shows the current rows.
  void attach(platform::ListView& list);

  // Replaces the rows by those of the statement (none when it is absent) and reloads the list.
  void setData(std::optional<MiniStatementResponse> statement);
  const std::optional<MiniStatementResponse>& data() const { return data_; }
  const std::vector<TransactionCellDataAdapter>& showData() const { return rows(); }

  // The rows a statement gives: its transactions without the bank EMI ones.
  static std::vector<TransactionCellDataAdapter> rowsOf(const std::optional<MiniStatementResponse>& statement);

  // Rows span the list's width.
  void willDisplayCell(platform::ListView& list, platform::View& cell, platform::IndexPath indexPath) override;

 protected:
  void fill(DashboardTransactionListCollectionViewCell& cell, const TransactionCellDataAdapter& row,
            platform::IndexPath indexPath) override;
  void didSelect(const TransactionCellDataAdapter& row, platform::IndexPath indexPath) override;

 private:
  std::optional<MiniStatementResponse> data_;
};

}  // namespace kassio
