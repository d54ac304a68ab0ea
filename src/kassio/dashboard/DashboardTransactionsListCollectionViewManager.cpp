/*
 * Feeds the dashboard's short list of latest transactions: a statement becomes rows, and each row
 * fills a reused cell. setData may run before or after attach; rows are kept in the adapter either
 * way, and attach reloads the list to show them. Selection is passed on by item index through
 * didSelectAtIndexRow.
 */
#include "kassio/dashboard/DashboardTransactionsListCollectionViewManager.h"

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"

namespace kassio {

using namespace platform;

namespace {

// A view without an image is hidden too, so it takes no room in its stack.
void show(ImageView& view, const std::optional<Image>& image) {
  view.image = image;
  view.hidden = !image;
}

// The amount in the theme's medium face at the label's size, behind the row's prefix.
AttributedString amountText(const TransactionCellDataAdapter& row, double size) {
  // With no app font set, the prefix falls back to the system font at the same size, and the
  // currency runs get no font.
  const std::optional<AppFont>& appFont = KassioState::shared().appFont;
  const std::optional<Font> medium = appFont ? std::optional(appFont->interMedium(size)) : std::nullopt;
  // Absent or unreadable amounts show as zero.
  const double amount = row.amountValue ? readDecimal(*row.amountValue).value_or(0) : 0;
  // The prefix is followed by one space even when empty; for prefix "+" the text starts "+ " and
  // the currency runs follow.
  AttributedString text{{TextRun(row.amountPrefix.value_or("") + " ", medium.value_or(Font::systemFont(size)))}};
  // The amount is written with "$" and two decimals, every part in the medium face.
  const AttributedString currency = toCurrencyString(amount, "$", {medium, medium, medium}, 2);
  text.runs.insert(text.runs.end(), currency.runs.begin(), currency.runs.end());
  return text;
}

}  // namespace

void DashboardTransactionsListCollectionViewManager::attach(ListView& list) {
  // The list is held only as collectionView, which setData locks, so the manager does not keep it
  // alive.
  collectionView = std::static_pointer_cast<ListView>(list.shared_from_this());
  ListAdapter::attach(list);
  // The reload comes after the adapter is attached, so rows set before attach are shown now.
  list.reloadData();
}

void DashboardTransactionsListCollectionViewManager::setData(std::optional<MiniStatementResponse> statement) {
  // Rows are built from the statement before it is moved into data_.
  std::vector<TransactionCellDataAdapter> rows = rowsOf(statement);
  data_ = std::move(statement);
  // While the list is alive, new rows reload it at once.
  if (const auto list = collectionView.lock()) {
    setRows(std::move(rows), *list);
  } else {
    // No list yet: keep the rows for attach() to show. A list without a data source makes the
    // reload that setRows asks for a no-op.
    ListView unattached;
    setRows(std::move(rows), unattached);
  }
}

std::vector<TransactionCellDataAdapter> DashboardTransactionsListCollectionViewManager::rowsOf(
    const std::optional<MiniStatementResponse>& statement) {
  std::vector<TransactionCellDataAdapter> rows;
  // An absent statement or transaction list gives no rows.
  if (!statement || !statement->transactionParams) return rows;
  for (const TransactionParam& transaction : *statement->transactionParams) {
    // BankEMI transactions never appear in this list.
    if (transaction.paymentType == PaymentType::BankEMI) continue;
    rows.push_back(TransactionCellDataAdapter::from(transaction));
  }
  return rows;
}

void DashboardTransactionsListCollectionViewManager::willDisplayCell(ListView& list, View& cell, IndexPath) {
  // Each row spans the list's full width at the cell's fixed height.
  cell.frame.size = {list.frame.size.width, DashboardTransactionListCollectionViewCell::rowHeight};
}

// Every element is written, so nothing of an earlier row shows through a reused cell.
void DashboardTransactionsListCollectionViewManager::fill(DashboardTransactionListCollectionViewCell& cell,
                                                          const TransactionCellDataAdapter& row, IndexPath) {
  cell.transactionStatusImageView->image = row.transactionStatusImageView;
  cell.transactionIconImageView->image = row.transactionIconImageView;

  // A label without a font sizes the amount at 16.
  const double size = cell.amountLabel->font ? cell.amountLabel->font->size : 16;
  cell.amountLabel->setAttributedText(amountText(row, size));

  cell.cardNumberLabel->setText(localize(row.cardNumberLabel.value_or("")));
  cell.dateLabel->setText(row.dateLabel.value_or(""));

  cell.setIsFlexi(row.isFlexi.value_or(false));
  // The flag is stored, but the badge stays hidden whatever it is.
  cell.setIsShowFlexi(row.isShowFelxi.value_or(false));

  show(*cell.cardIconImageView1, row.cardIconImageView1);
  show(*cell.cardIconImageView2, row.cardIconImageView2);
  // "Paid via" is hidden for cash, and when neither card icon has an image.
  cell.paidViaLbl->hidden =
      row.paymentMode == PaymentType::Cash || (!row.cardIconImageView1 && !row.cardIconImageView2);
  // The link icon shows only for subType "UPI_Link".
  cell.ivLinkIcon->hidden = row.subType != "UPI_Link";
}

void DashboardTransactionsListCollectionViewManager::didSelect(const TransactionCellDataAdapter&, IndexPath indexPath) {
  // Nothing happens when no callback is set.
  if (didSelectAtIndexRow) didSelectAtIndexRow(indexPath.item);
}

}  // namespace kassio
