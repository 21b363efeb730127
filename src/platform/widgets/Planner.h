#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QTextDocument;

// One entry of the planner: a one-day item in a slot of its day's column.
struct PlannerItem {
    QVariant key;        // what the window knows the item by (a record key)
    QDate day;
    int slot = 0;        // 0-based position within the day
    QString text;        // rich text (HTML) or plain text with line breaks
    QString hint;        // shown after the hint pause while the mouse rests on the item
    QColor color;        // background; invalid: the planner's item colour
    QColor fontColor;    // invalid: black
};

class PlannerHeader;

// A day planner: one column per day of a period, each day divided into slots stacked from
// the top, items drawn with their text, colours and hint. The day columns are headed by the
// date ("dd/MM/yyyy") and the weekday name.
//
// An item is moved by dragging it to another day's column. The drop asks the move check
// (when set), which may refuse the move or adjust the item (its slot, text or colours);
// a refused move leaves the item where it was. Without a check the item takes the first
// free slot of the day.
//
// Rich text may name colours as "clSilver", "clGreen" ... and give a paragraph's background
// with a bgcolor attribute; the planner draws them as such.
class Planner : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Answers whether the item may move to the day; may change the item it is handed.
    using MoveCheck = std::function<bool(PlannerItem& item, const QDate& day)>;

    explicit Planner(QWidget* parent = nullptr);
    ~Planner() override;

    // The first and last day shown (inclusive).
    void setPeriod(const QDate& start, const QDate& end);
    QDate periodStart() const { return start_; }
    QDate periodEnd() const { return start_.addDays(dayCount() - 1); }
    int dayCount() const { return days_; }

    void setPositions(int count);
    int positions() const { return positions_; }
    void setPositionHeight(int pixels);
    int positionHeight() const { return positionHeight_; }
    void setColumnWidth(int pixels);
    int columnWidth() const { return columnWidth_; }
    void setItemColor(const QColor& color);
    void setItemFont(const QFont& font);
    void setHintPause(int milliseconds) { hintTimer_.setInterval(milliseconds); }
    void setMoveCheck(MoveCheck check) { moveCheck_ = std::move(check); }

    void clearItems();
    // Adds an item; its index stays valid until the items are cleared.
    int addItem(const PlannerItem& item);
    int itemCount() const { return static_cast<int>(items_.size()); }
    const PlannerItem& item(int index) const { return items_.at(static_cast<size_t>(index)).item; }
    void setItem(int index, const PlannerItem& item);
    // -1 when no item has the key.
    int indexOfKey(const QVariant& key) const;

    // The drop of a drag: runs the move check and moves the item, or leaves it in place.
    // True when the item moved.
    bool moveItem(int index, const QDate& day);

    // Scrolls so that the column is the first one visible (as far as the scroll range allows).
    void scrollToColumn(int column);
    int firstVisibleColumn() const;
    int columnOfDay(const QDate& day) const { return static_cast<int>(start_.daysTo(day)); }
    QDate dayOfColumn(int column) const { return start_.addDays(column); }

    // Where the item is drawn, in viewport coordinates; empty when outside the period.
    QRect itemRect(int index) const;
    // The item under a viewport point; -1 when none.
    int itemAt(const QPoint& pos) const;
    // The column under a viewport x; -1 outside the period.
    int columnAt(int x) const;
    int headerHeight() const;
    int selectedIndex() const { return selected_; }

signals:
    void itemSelected(const QVariant& key);
    void itemDoubleClicked(const QVariant& key);
    void itemMoved(const QVariant& key, const QDate& from, const QDate& to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class PlannerHeader;
    struct Entry {
        PlannerItem item;
        std::shared_ptr<QTextDocument> document;  // built when first drawn
    };

    void updateScrollBars();
    void paintHeader(QPainter& painter, const QRect& area) const;
    void paintItem(QPainter& painter, Entry& entry, const QRect& rect, bool selected) const;
    QTextDocument& documentOf(Entry& entry) const;
    QRect itemRectAt(const PlannerItem& item) const;
    int firstFreeSlot(const QDate& day, int except) const;
    void showHint();

    QDate start_ = QDate::currentDate();
    int days_ = 1;
    int positions_ = 100;
    int positionHeight_ = 90;
    int columnWidth_ = 200;
    QColor itemColor_{0xFF, 0xFF, 0xE1};
    QFont itemFont_;
    std::vector<Entry> items_;
    MoveCheck moveCheck_;
    PlannerHeader* header_ = nullptr;

    int selected_ = -1;
    int pressed_ = -1;
    QPoint pressPos_;
    QPoint dragPos_;
    bool dragging_ = false;
    int hovered_ = -1;
    QTimer hintTimer_;
};
