#pragma once
#include "platform/widgets/Planner.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace db {
class DataSource;
}

// Feeds a planner from a dataset: one item per row that has a day, taken from the named
// fields (day, key, slot, text) and finished by the window's hook (colours, hint). The
// items are rebuilt when the dataset opens, closes or changes its rows, and an item
// follows its row's changes. Selecting an item makes its row the dataset's current row.
//
// A drag is written through the dataset: the move check runs with the moved item's row
// current and decides (it edits, posts and applies the row, or refuses and leaves the row
// as it was); an accepted item is then drawn from its row as the check left it. Without a
// check nothing is written and no item moves. When the check reopens the dataset, the
// planner is rebuilt from it once the drop is over.
//
// A result read in pages (Query::setFetchInPages) is shown as it arrives: the items of the
// rows read are there at once, and since the planner shows every row of its period, the rest
// is read in one go once the planner has been drawn, so a window paints its first page
// without waiting for the whole result.
class PlannerSource : public QObject {
    Q_OBJECT
public:
    struct Fields {
        QString day;   // date (or date and time) of the item
        QString key;
        QString slot;  // 0-based position within the day
        QString text;
    };
    // Finishes the item of a row (colours, hint ...); the dataset's values are read with
    // valueAt(row, ...).
    using FieldsToItem = std::function<void(int row, PlannerItem& item)>;
    // Runs with the row current; true when the row now carries the new day.
    using MoveCheck = std::function<bool(const QDate& day)>;

    PlannerSource(Planner* planner, const Fields& fields, QObject* parent = nullptr);

    void setDataSource(db::DataSource* source);
    void setFieldsToItem(FieldsToItem hook) { fieldsToItem_ = std::move(hook); }
    void setMoveCheck(MoveCheck check) { moveCheck_ = std::move(check); }

    // Rebuilds every item from the rows.
    void reload();
    // The dataset row of a planner item; -1 when none.
    int rowOfItem(int index) const;

private:
    bool itemOfRow(int row, PlannerItem& item) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addRows(int first, int count);
    void rowChanged(int row);
    void selectRow(const QVariant& key);
    bool moveRow(PlannerItem& item, const QDate& day);

    Planner* planner_;
    Fields fields_;
    QPointer<db::DataSource> source_;
    FieldsToItem fieldsToItem_;
    MoveCheck moveCheck_;
    std::vector<int> rows_;  // row of each planner item
    bool moving_ = false;
    bool reloadPending_ = false;  // the rows changed shape while a move was checked
    bool restReadScheduled_ = false;  // the rest of a result is read after the next paint
};
