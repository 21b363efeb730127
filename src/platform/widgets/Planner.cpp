/*
 * Draws dated items in a grid of day columns and slots, and turns mouse input into selection,
 * hints and moves between days. Columns and slots become viewport pixels through the cell sizes
 * and the scroll bar values, and painting and hit testing share that calculation, so what is drawn
 * is what can be clicked. The text layout of an item is built when it is first painted and kept
 * until its text, font or width changes. Selection, press and hover are held as indexes into the
 * item list, so they are reset when it is cleared. A press starts a possible drag, movement past a
 * threshold confirms it, and the release asks for the move.
 */
#include "platform/widgets/Planner.h"

#include "platform/widgets/Guard.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The margin lies outside an item's frame, the padding between frame and text. A column of 200
// pixels gives a frame 196 wide and text wrapped at 190.
constexpr int kItemMargin = 2;
constexpr int kTextPadding = 3;

// The colour names the item texts use, as the colours they stand for.
QString colourName(const QString& name) {
    static const QHash<QString, QString> colours{
        {QStringLiteral("clBlack"), QStringLiteral("#000000")},  {QStringLiteral("clMaroon"), QStringLiteral("#800000")},
        {QStringLiteral("clGreen"), QStringLiteral("#008000")},  {QStringLiteral("clOlive"), QStringLiteral("#808000")},
        {QStringLiteral("clNavy"), QStringLiteral("#000080")},   {QStringLiteral("clPurple"), QStringLiteral("#800080")},
        {QStringLiteral("clTeal"), QStringLiteral("#008080")},   {QStringLiteral("clGray"), QStringLiteral("#808080")},
        {QStringLiteral("clSilver"), QStringLiteral("#C0C0C0")}, {QStringLiteral("clRed"), QStringLiteral("#FF0000")},
        {QStringLiteral("clLime"), QStringLiteral("#00FF00")},   {QStringLiteral("clYellow"), QStringLiteral("#FFFF00")},
        {QStringLiteral("clBlue"), QStringLiteral("#0000FF")},   {QStringLiteral("clFuchsia"), QStringLiteral("#FF00FF")},
        {QStringLiteral("clAqua"), QStringLiteral("#00FFFF")},   {QStringLiteral("clWhite"), QStringLiteral("#FFFFFF")},
    };
    // The lookup is case-sensitive, and an unlisted name comes back unchanged.
    return colours.value(name, name);
}

// Item HTML as Qt's rich text reads it: colour names resolved and a paragraph's bgcolor
// attribute turned into its background style.
QString qtRichText(QString html) {
    static const QRegularExpression named(QStringLiteral("\"(cl[A-Za-z]+)\""));
    static const QRegularExpression paragraph(QStringLiteral("<p([^>]*?)\\s+bgcolor=\"([^\"]*)\"([^>]*)>"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString resolved;
    qsizetype from = 0;
    // Copies the text between matches and puts the looked-up colour in place of each quoted name;
    // `from` is where the uncopied text begins. The match includes both quotes, so they are
    // written again around the result.
    for (auto it = named.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resolved += html.mid(from, m.capturedStart() - from) + u'"' + colourName(m.captured(1)) + u'"';
        from = m.capturedEnd();
    }
    resolved += html.mid(from);
    // Names have to be resolved before this step: it moves the value into a style, where no quote
    // stands directly before it and the name pattern would no longer match. The paragraph's other
    // attributes are kept, those before bgcolor and those after it.
    return resolved.replace(paragraph, QStringLiteral("<p\\1\\3 style=\"background-color:\\2\">"));
}

// Qt counts weekdays from 1 for Monday to 7 for Sunday; the default also takes the 0 of an invalid
// date.
QString weekdayName(const QDate& day) {
    switch (day.dayOfWeek()) {
    case 1: return Planner::tr("Segunda");
    case 2: return Planner::tr("Terça");
    case 3: return Planner::tr("Quarta");
    case 4: return Planner::tr("Quinta");
    case 5: return Planner::tr("Sexta");
    case 6: return Planner::tr("Sábado");
    default: return Planner::tr("Domingo");
    }
}

}  // namespace

// The day headings above the columns; they scroll sideways with the columns.
class PlannerHeader : public QWidget {
public:
    explicit PlannerHeader(Planner* planner) : QWidget(planner), planner_(planner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        planner_->paintHeader(painter, rect());
    }

private:
    Planner* planner_;
};

Planner::Planner(QWidget* parent) : QAbstractScrollArea(parent) {
    itemFont_ = font();
    // One point smaller than the widget's font but at least 6: 9 becomes 8, 6.5 becomes 6. A font
    // sized in pixels reports -1 points and so gets 6 as well.
    itemFont_.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
    header_ = new PlannerHeader(this);
    // Keeps a strip above the viewport free for the header, which resizeEvent() places there.
    setViewportMargins(0, headerHeight(), 0, 0);
    // Without tracking, moves arrive only while a button is down, and resting on an item would
    // never start the hint timer.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::NoFocus);
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(2500);
    connect(&hintTimer_, &QTimer::timeout, this, &Planner::showHint);
}

Planner::~Planner() = default;

void Planner::setPeriod(const QDate& start, const QDate& end) {
    start_ = start;
    // Both ends count: Monday to Sunday is 6 days apart and gives 7 columns. An end before the
    // start still leaves one column.
    days_ = std::max<qint64>(1, start.daysTo(end) + 1);
    updateScrollBars();
    viewport()->update();
    header_->update();
}

void Planner::setPositions(int count) {
    positions_ = std::max(1, count);
    updateScrollBars();
    viewport()->update();
}

void Planner::setPositionHeight(int pixels) {
    // The lower bound keeps the height above zero, since paintEvent() divides by it.
    positionHeight_ = std::max(8, pixels);
    updateScrollBars();
    viewport()->update();
}

void Planner::setColumnWidth(int pixels) {
    columnWidth_ = std::max(20, pixels);
    // The layouts were wrapped at the old width, so they are dropped and built again when next
    // painted. A change of slot height needs no such step, as the text does not wrap by height.
    for (Entry& e : items_) e.document.reset();
    updateScrollBars();
    viewport()->update();
    header_->update();
}

void Planner::setItemColor(const QColor& color) {
    // Layouts stay valid here because the background is chosen at paint time, not stored in the
    // document.
    itemColor_ = color;
    viewport()->update();
}

void Planner::setItemFont(const QFont& font) {
    itemFont_ = font;
    for (Entry& e : items_) e.document.reset();
    viewport()->update();
}

void Planner::clearItems() {
    items_.clear();
    // These are indexes into the list just emptied. Resetting them also ends a drag in progress,
    // so the next paint or release does not look for its item.
    selected_ = pressed_ = hovered_ = -1;
    dragging_ = false;
    hintTimer_.stop();
    viewport()->update();
}

int Planner::addItem(const PlannerItem& item) {
    items_.push_back({item, nullptr});
    viewport()->update();
    return itemCount() - 1;
}

void Planner::setItem(int index, const PlannerItem& item) {
    // at() throws std::out_of_range for an index outside the list, before anything is changed.
    Entry& e = items_.at(static_cast<size_t>(index));
    e.item = item;
    e.document.reset();
    viewport()->update();
}

int Planner::indexOfKey(const QVariant& key) const {
    // Compares in the order of adding, so with duplicate keys the first item is the one found.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].item.key == key) return static_cast<int>(i);
    return -1;
}

bool Planner::moveItem(int index, const QDate& day) {
    // A copy, not a reference: the check may replace the item list, and the old key and day are
    // needed after it.
    const PlannerItem before = item(index);
    const int column = columnOfDay(day);
    // A drop in the item's own column ends here, before the check is asked, so dragging up or down
    // within a day changes nothing.
    if (column < 0 || column >= days_ || day == before.day) return false;
    PlannerItem moved = before;
    moved.day = day;
    // The free slot is proposed before the check runs, so that the check can replace it.
    moved.slot = firstFreeSlot(day, index);
    const bool accepted = !moveCheck_ || moveCheck_(moved, day);
    // The check may have rebuilt the items: the move applies only to the item it was asked for.
    if (!accepted || index >= itemCount() || item(index).key != before.key) {
        viewport()->update();
        return false;
    }
    Entry& e = items_[static_cast<size_t>(index)];
    e.item = moved;
    e.document.reset();
    viewport()->update();
    // Sent after the item is stored, so a receiver reading the planner finds the new day. The day
    // sent is the one the check left in the item.
    emit itemMoved(moved.key, before.day, moved.day);
    return true;
}

int Planner::firstFreeSlot(const QDate& day, int except) const {
    std::vector<bool> taken(static_cast<size_t>(positions_), false);
    for (size_t i = 0; i < items_.size(); ++i) {
        const PlannerItem& it = items_[i].item;
        // Slots outside the range are passed over, as they have no place in `taken`.
        if (static_cast<int>(i) != except && it.day == day && it.slot >= 0 && it.slot < positions_)
            taken[static_cast<size_t>(it.slot)] = true;
    }
    // With 3 positions and slots 0 and 2 taken, the answer is 1. With all three taken it is 2, the
    // last slot, which the item then shares.
    for (int s = 0; s < positions_; ++s)
        if (!taken[static_cast<size_t>(s)]) return s;
    return positions_ - 1;
}

void Planner::scrollToColumn(int column) {
    horizontalScrollBar()->setValue(column * columnWidth_);
}

int Planner::firstVisibleColumn() const {
    // A column partly scrolled out still counts as visible: 450 pixels at a width of 200 gives
    // column 2, with 50 pixels of it hidden.
    return horizontalScrollBar()->value() / columnWidth_;
}

int Planner::headerHeight() const {
    const QFontMetrics fm(font());
    // Two lines of text, date and weekday, plus 8 pixels of spacing.
    return 2 * fm.height() + 8;
}

int Planner::columnAt(int x) const {
    const int contentX = x + horizontalScrollBar()->value();
    // Tested before the division, which rounds toward zero: -5 / 200 would give column 0 for a
    // point left of it.
    if (contentX < 0) return -1;
    const int column = contentX / columnWidth_;
    return column < days_ ? column : -1;
}

QRect Planner::itemRectAt(const PlannerItem& item) const {
    const int column = columnOfDay(item.day);
    // An item outside the period or the slots stays in the list but gets an empty rectangle, so it
    // is neither painted nor hit.
    if (column < 0 || column >= days_ || item.slot < 0 || item.slot >= positions_) return {};
    // Unscrolled and at the default sizes, column 2 and slot 1 give left 402, top 92, width 196
    // and height 86.
    return QRect(column * columnWidth_ - horizontalScrollBar()->value() + kItemMargin,
                 item.slot * positionHeight_ - verticalScrollBar()->value() + kItemMargin,
                 columnWidth_ - 2 * kItemMargin, positionHeight_ - 2 * kItemMargin);
}

QRect Planner::itemRect(int index) const {
    return itemRectAt(item(index));
}

int Planner::itemAt(const QPoint& pos) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (itemRectAt(items_[i].item).contains(pos)) return static_cast<int>(i);
    return -1;
}

void Planner::updateScrollBars() {
    const QSize area = viewport()->size();
    // The range is the part that does not fit: 7 columns of 200 in a viewport 1000 wide scroll
    // from 0 to 400, and a period that fits does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, days_ * columnWidth_ - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(columnWidth_ / 4);
    verticalScrollBar()->setRange(0, std::max(0, positions_ * positionHeight_ - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(positionHeight_ / 3);
}

void Planner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QRect area = contentsRect();
    // The viewport's width is used so that the headings end where the columns do, beside a
    // vertical scroll bar.
    header_->setGeometry(area.left(), area.top(), viewport()->width(), headerHeight());
    updateScrollBars();
}

void Planner::scrollContentsBy(int, int) {
    // Nothing is shifted on screen; both widgets repaint from the new bar values. The header is a
    // separate child outside the viewport and has to be told itself.
    viewport()->update();
    header_->update();
}

void Planner::paintHeader(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, palette().button());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fm(font());
    const int x0 = -horizontalScrollBar()->value();
    const int first = std::max(0, firstVisibleColumn());
    for (int c = first; c < days_; ++c) {
        const QRect cell(x0 + c * columnWidth_, area.top(), columnWidth_, area.height());
        // Columns run left to right, so the first one past the edge ends the painting.
        if (cell.left() > area.right()) break;
        const QDate day = dayOfColumn(c);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setFont(bold);
        painter.drawText(QRect(cell.left(), cell.top() + 4, cell.width(), fm.height()), Qt::AlignCenter,
                         day.toString(QStringLiteral("dd/MM/yyyy")));
        painter.setFont(font());
        painter.drawText(QRect(cell.left(), cell.top() + 4 + fm.height(), cell.width(), fm.height()),
                         Qt::AlignCenter, weekdayName(day));
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
}

QTextDocument& Planner::documentOf(Entry& entry) const {
    if (!entry.document) {
        auto doc = std::make_shared<QTextDocument>();
        doc->setDefaultFont(itemFont_);
        doc->setDocumentMargin(0);
        // Set before the HTML, because Qt applies a default style sheet only to HTML set
        // afterwards.
        doc->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 0px; }"));
        // Only text that looks like HTML goes through the colour rewriting; in plain text carriage
        // returns are removed, leaving the line feeds as breaks.
        if (Qt::mightBeRichText(entry.item.text)) doc->setHtml(qtRichText(entry.item.text));
        else doc->setPlainText(QString(entry.item.text).remove(u'\r'));
        doc->setTextWidth(columnWidth_ - 2 * kItemMargin - 2 * kTextPadding);
        entry.document = std::move(doc);
    }
    return *entry.document;
}

void Planner::paintItem(QPainter& painter, Entry& entry, const QRect& rect, bool selected) const {
    const QColor background = entry.item.color.isValid() ? entry.item.color : itemColor_;
    const QColor text = entry.item.fontColor.isValid() ? entry.item.fontColor : QColor(Qt::black);
    painter.setPen(selected ? QPen(palette().color(QPalette::Highlight), 2) : QPen(background.darker(160)));
    painter.setBrush(background);
    // An outline is drawn one pixel beyond the rectangle's width and height, so both are reduced
    // to stay within it.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    // The clip cuts off text longer than the slot, and the shift lets the document draw from its
    // own origin. Both must be undone before the next item is painted.
    painter.save();
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    painter.translate(rect.left() + kTextPadding, rect.top() + kTextPadding);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The layout takes this colour for text that the HTML gives no colour of its own.
    context.palette.setColor(QPalette::Text, text);
    documentOf(entry).documentLayout()->draw(&painter, context);
    painter.restore();
}

void Planner::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const int x0 = -horizontalScrollBar()->value();
    const int y0 = -verticalScrollBar()->value();

    // Slot lines, then the column rules.
    painter.setPen(palette().color(QPalette::Midlight));
    for (int s = std::max(0, -y0 / positionHeight_); s <= positions_; ++s) {
        const int y = y0 + s * positionHeight_;
        if (y > area.bottom()) break;
        painter.drawLine(area.left(), y, std::min(area.right(), x0 + days_ * columnWidth_), y);
    }
    painter.setPen(palette().color(QPalette::Mid));
    for (int c = std::max(0, firstVisibleColumn()); c <= days_; ++c) {
        const int x = x0 + c * columnWidth_;
        if (x > area.right()) break;
        // One pixel to the left puts the rule on the column's last pixel, in line with the
        // header's separator.
        painter.drawLine(x - 1, area.top(), x - 1, area.bottom());
    }
    // The target column is filled before the items are painted, so they stay readable on top of
    // it.
    if (dragging_) {
        const int target = columnAt(dragPos_.x());
        if (target >= 0)
            painter.fillRect(QRect(x0 + target * columnWidth_, area.top(), columnWidth_, area.height()),
                             QColor(palette().color(QPalette::Highlight).lighter(170)));
    }

    for (size_t i = 0; i < items_.size(); ++i) {
        const QRect rect = itemRectAt(items_[i].item);
        if (rect.isEmpty() || !rect.intersects(area)) continue;
        paintItem(painter, items_[i], rect, static_cast<int>(i) == selected_);
    }

    // Painted last to lie above the other items, and shifted by the distance the mouse has
    // travelled since the press. The item itself also stays drawn in its old place.
    if (dragging_ && pressed_ >= 0) {
        Entry& dragged = items_[static_cast<size_t>(pressed_)];
        const QRect from = itemRectAt(dragged.item);
        painter.setOpacity(0.7);
        paintItem(painter, dragged, from.translated(dragPos_ - pressPos_), true);
    }
}

void Planner::mousePressEvent(QMouseEvent* event) {
    hintTimer_.stop();
    QToolTip::hideText();
    if (event->button() != Qt::LeftButton) return;
    const int index = itemAt(event->position().toPoint());
    // A press on empty space stores -1, which clears the selection and prevents a drag.
    pressed_ = index;
    pressPos_ = dragPos_ = event->position().toPoint();
    if (index != selected_) {
        selected_ = index;
        viewport()->update();
    }
    // Sent for every left press on an item, even one already selected; clearing the selection
    // sends nothing.
    if (index >= 0) emit itemSelected(items_[static_cast<size_t>(index)].item.key);
}

void Planner::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (pressed_ >= 0 && (event->buttons() & Qt::LeftButton)) {
        // The threshold keeps a slightly shaky click from becoming a drag. Once passed, the drag
        // lasts until the release, even if the mouse returns to its start.
        if (!dragging_ && (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
        if (dragging_) {
            dragPos_ = pos;
            viewport()->update();
        }
        return;
    }
    const int index = itemAt(pos);
    // Moving within the same item does not restart the pause, so it counts from the moment the
    // item was entered.
    if (index == hovered_) return;
    hovered_ = index;
    QToolTip::hideText();
    if (index >= 0 && !items_[static_cast<size_t>(index)].item.hint.isEmpty()) hintTimer_.start();
    else hintTimer_.stop();
}

void Planner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The drag state is copied and cleared before the move check runs, so a repaint or a rebuild
    // of the items during the check finds no drag in progress.
    const int index = pressed_;
    const bool dropped = dragging_;
    pressed_ = -1;
    dragging_ = false;
    viewport()->update();
    if (!dropped || index < 0) return;
    const int column = columnAt(event->position().toPoint().x());
    // A drop beside the columns gives the drag up without asking the check.
    if (column < 0) return;
    // The check runs the window's work; whatever it throws leaves the item where it was.
    guard([this, index, column] { moveItem(index, dayOfColumn(column)); })();
}

void Planner::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = itemAt(event->position().toPoint());
    if (index >= 0) emit itemDoubleClicked(items_[static_cast<size_t>(index)].item.key);
}

bool Planner::viewportEvent(QEvent* event) {
    // Events of the viewport arrive here. Forgetting the hovered item lets the pause start again
    // when the mouse comes back to the same one.
    if (event->type() == QEvent::Leave) {
        hovered_ = -1;
        hintTimer_.stop();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void Planner::showHint() {
    if (hovered_ < 0) return;
    const QRect rect = itemRect(hovered_);
    // With the rectangle given, Qt hides the hint as soon as the mouse leaves the item.
    QToolTip::showText(viewport()->mapToGlobal(rect.bottomLeft()), items_[static_cast<size_t>(hovered_)].item.hint,
                       viewport(), rect);
}
