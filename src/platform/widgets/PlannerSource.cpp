/*
 * Turns dataset rows into planner items and carries selections and drags back to the dataset.
 * Source signals lead to a full rebuild, to added rows or to the redrawing of one item, while
 * rows_ records which row each item came from and must stay in step with the planner's list.
 * During a move check the planner is left alone, and a rebuild asked for meanwhile is remembered
 * and done later.
 */
#include "platform/widgets/PlannerSource.h"

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Guard.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace {

int integerOf(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toInt();
    return v.toInt();
}

QDate dateOf(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

}  // namespace

PlannerSource::PlannerSource(Planner* planner, const Fields& fields, QObject* parent)
    : QObject(parent), planner_(planner), fields_(fields) {
    planner_->setMoveCheck([this](PlannerItem& item, const QDate& day) { return moveRow(item, day); });
    planner_->viewport()->installEventFilter(this);
    connect(planner_, &Planner::itemSelected, this, guard([this](const QVariant& key) { selectRow(key); }));
}

void PlannerSource::setDataSource(db::DataSource* source) {
    // Without this the old source would go on feeding the planner, and setting the same source
    // twice would add fetched rows twice.
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::DataSource::layoutChanged, this, &PlannerSource::reload);
        connect(source_, &db::DataSource::dataChanged, this, [this](int row, const db::Field*) { rowChanged(row); });
        connect(source_, &db::DataSource::rowsFetched, this, &PlannerSource::addRows);
    }
    reload();
}

void PlannerSource::reload() {
    if (moving_) {
        reloadPending_ = true;
        return;
    }
    planner_->clearItems();
    rows_.clear();
    const db::Dataset* ds = source_ ? source_->dataset() : nullptr;
    if (ds && ds->active()) addRows(0, ds->fetchedCount());
}

void PlannerSource::addRows(int first, int count) {
    if (moving_) {
        reloadPending_ = true;
        return;
    }
    // Item and row number are appended together, so both lists share their indexes. If row 1 of
    // rows 0 to 2 has no day, rows_ holds 0 and 2, and item 1 is row 2.
    for (int row = first; row < first + count; ++row) {
        PlannerItem item;
        if (!itemOfRow(row, item)) continue;
        planner_->addItem(item);
        rows_.push_back(row);
    }
}

// The planner's paint of the rows read so far comes first: the rest is read once it is over.
bool PlannerSource::eventFilter(QObject* watched, QEvent* event) {
    // The flag lets several paints in a row schedule a single read.
    if (event->type() == QEvent::Paint && !restReadScheduled_ && source_ && source_->dataset()->canFetchMore()) {
        restReadScheduled_ = true;
        QTimer::singleShot(0, this, guard([this] {
            restReadScheduled_ = false;
            // Asked again because the source may have gone or been read to its end since the
            // paint.
            if (source_ && source_->dataset()->canFetchMore()) source_->dataset()->fetchAll();
        }));
    }
    return QObject::eventFilter(watched, event);
}

int PlannerSource::rowOfItem(int index) const {
    return index >= 0 && index < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(index)] : -1;
}

bool PlannerSource::itemOfRow(int row, PlannerItem& item) const {
    const db::Dataset& ds = *source_->dataset();
    const QVariant day = ds.valueAt(row, ds.fieldByName(fields_.day).index());
    if (!dateOf(day).isValid()) return false;
    item.day = dateOf(day);
    item.key = ds.valueAt(row, ds.fieldByName(fields_.key).index());
    item.slot = integerOf(ds.valueAt(row, ds.fieldByName(fields_.slot).index()));
    item.text = ds.valueAt(row, ds.fieldByName(fields_.text).index()).toString();
    // The hook comes last, so it can override what the fields gave.
    if (fieldsToItem_) fieldsToItem_(row, item);
    return true;
}

void PlannerSource::rowChanged(int row) {
    // Changes made by a running check are skipped; moveRow() reads the row again afterwards.
    if (moving_) return;
    if (row < 0) {
        reload();
        return;
    }
    const auto it = std::find(rows_.begin(), rows_.end(), row);
    PlannerItem item;
    const bool shown = itemOfRow(row, item);
    if (it != rows_.end() && shown) planner_->setItem(static_cast<int>(it - rows_.begin()), item);
    else if (it != rows_.end() || shown) reload();  // the row left the planner or came into it
}

void PlannerSource::selectRow(const QVariant& key) {
    if (source_ && source_->dataset()->active()) source_->dataset()->locate(fields_.key, {key});
}

bool PlannerSource::moveRow(PlannerItem& item, const QDate& day) {
    // Looked up before the check, while the item still carries the key the planner knows.
    const int index = planner_->indexOfKey(item.key);
    if (!moveCheck_ || rowOfItem(index) < 0) return false;
    db::Dataset& ds = *source_->dataset();
    if (!ds.locate(fields_.key, {item.key})) return false;

    moving_ = true;
    bool moved = false;
    try {
        moved = moveCheck_(day);
    } catch (...) {
        // Left set, the flag would make the planner ignore every later change of the rows.
        moving_ = false;
        throw;
    }
    moving_ = false;
    if (reloadPending_) {
        // The check reopened or reshaped the rows: the planner is rebuilt from them once the
        // drop is over.
        reloadPending_ = false;
        QTimer::singleShot(0, this, &PlannerSource::reload);
        return false;
    }
    const int row = ds.currentRow();
    if (!moved) {
        // Shows what the check may have written to the row before refusing, since those changes
        // were skipped.
        rowChanged(rows_[static_cast<size_t>(index)]);
        return false;
    }
    // The row may have changed its number during the check. Reading it into `item` replaces the
    // slot the planner proposed; a row left without a day refuses the move.
    rows_[static_cast<size_t>(index)] = row;
    return itemOfRow(row, item);
}
