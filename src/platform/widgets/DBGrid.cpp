#include "platform/widgets/DBGrid.h"

#include "platform/db/Values.h"
#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The part of a button cell its button takes, at the right.
QRect buttonRect(const QRect& cell) {
    const int width = std::min(cell.height() + 2, cell.width() / 2);
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

QRect textRectBesideButton(const QRect& cell) { return cell.adjusted(0, 0, -buttonRect(cell).width(), 0); }

bool isLeftClickIn(const QEvent* event, const QRect& area) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && area.contains(mouse->position().toPoint());
}

bool isMouseEvent(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseButtonDblClick;
}

bool isPlainEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

const char* const kInitialIndex = "dbgridInitialIndex";

}  // namespace

// Draws check boxes and cell buttons, applies the cell style hook, and makes the editors:
// a line edit, or a drop-down list for lookup columns.
class DBGridDelegate : public QStyledItemDelegate {
public:
    explicit DBGridDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (!grid_->model_->beginEdit(index.row())) return nullptr;
        const GridColumn& c = grid_->column(index.column());
        QWidget* editor = c.isLookup() ? lookupEditor(parent, c) : lineEditor(parent, c);
        grid_->editIndex_ = index;
        // A choice from the list is written as soon as it is made, not when the cell is left.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            connect(combo, &QComboBox::activated, this, [self = const_cast<DBGridDelegate*>(this), combo] { emit self->commitData(combo); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QVariant value = index.data(Qt::EditRole);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            int at = -1;
            for (int i = 0; i < combo->count() && at < 0; ++i)
                if (DatasetModel::sameValue(combo->itemData(i), value)) at = i;
            combo->setCurrentIndex(at);
            combo->setProperty(kInitialIndex, at);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(value.toString());
        }
    }

    // The user changed the editor's value since it showed the field's.
    static bool modified(const QWidget* editor) {
        if (const auto* combo = qobject_cast<const QComboBox*>(editor))
            return combo->currentIndex() != combo->property(kInitialIndex).toInt();
        const auto* line = qobject_cast<const QLineEdit*>(editor);
        return line && line->isModified();
    }

    static QVariant value(const QWidget* editor) {
        if (const auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->currentData();
        const auto* line = qobject_cast<const QLineEdit*>(editor);
        return line ? QVariant(line->text()) : QVariant();
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        if (grid_->column(index.column()).hasButton()) editor->setGeometry(textRectBesideButton(option.rect));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const GridColumn& c = grid_->column(index.column());
        if (c.isCheck()) {
            paintCheck(painter, cell, grid_->model_->isChecked(index.row(), c));
        } else if (c.hasButton() && grid_->model_->isEditable(index)) {
            QStyleOptionViewItem text(cell);
            text.rect = textRectBesideButton(cell.rect);
            paintText(painter, text);
            paintButton(painter, buttonRect(cell.rect));
        } else {
            paintText(painter, cell);
        }
        if (index == grid_->currentIndex() && (!grid_->isReadOnly() || grid_->multiSelect()))
            paintCurrentCellFrame(painter, cell);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const GridColumn& c = grid_->column(index.column());
        if (c.isCheck()) return grid_->model_->isEditable(index) && toggleCheck(event, model, option, index);
        if (c.hasButton() && isMouseEvent(event) && isLeftClickIn(event, buttonRect(option.rect)) &&
            grid_->model_->isEditable(index)) {
            if (event->type() == QEvent::MouseButtonRelease) emit grid_->buttonClicked(index.row(), c);
            return event->type() != QEvent::MouseButtonPress;  // the press still makes the cell current
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

protected:
    // Without multi-selection the selection is the current row, drawn here rather than kept
    // in the selection model, which would cost a selection change on every row a walk visits.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_->multiSelect() && index.row() == grid_->currentIndex().row()) option->state |= QStyle::State_Selected;
        grid_->styleCell(option, index);
    }

    // Enter moves on; leaving the editor for another control writes it. A message box or
    // another application taking the focus leaves the edit as it is, and so does a click
    // on the grid itself, which writes the cell before it moves.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && isPlainEnter(static_cast<QKeyEvent*>(event))) {
            grid_->enterPressed();
            return true;
        }
        if (editor && event->type() == QEvent::FocusOut) {
            const QWidget* focus = QApplication::focusWidget();
            const bool leftTheWindow = !editor->isActiveWindow() || QApplication::activePopupWidget();
            if (!leftTheWindow && focus != grid_ && !editor->isAncestorOf(focus)) grid_->finishEditing();
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static QWidget* lineEditor(QWidget* parent, const GridColumn& c) {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(c.alignment() | Qt::AlignVCenter);
        const db::Field* f = c.field();
        if (f && f->dataType() == db::FieldType::String && f->size() > 0) line->setMaxLength(f->size());
        return line;
    }

    static QWidget* lookupEditor(QWidget* parent, const GridColumn& c) {
        auto* combo = new QComboBox(parent);
        const db::Dataset* list = c.lookupDataset();
        const db::Field* key = list ? list->findField(c.lookupKeyField()) : nullptr;
        const db::Field* text = list ? list->findField(c.lookupListField()) : nullptr;
        if (key && text)
            for (int r = 0; r < list->recordCount(); ++r)
                combo->addItem(db::displayText(list->valueAt(r, text->index())), list->valueAt(r, key->index()));
        return combo;
    }

    // One line of text on the cell's background, drawn directly: the style's item drawing
    // lays every cell's text out as a paragraph, several times slower on a grid of numbers.
    // Whether the text fits is told by the grid's kept advances (a bold cell's text is shaped).
    void paintText(QPainter* painter, const QStyleOptionViewItem& cell) const {
        const QStyle* style = grid_->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, grid_);
        if (cell.text.isEmpty()) return;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const bool gridFont = cell.font == grid_->font();
        const QString text = gridFont ? grid_->cellWidths().fitted(cell.text, area.width())
                                      : cell.fontMetrics.elidedText(cell.text, Qt::ElideRight, area.width());
        if (!gridFont || !drawLaidOut(painter, area, cell.displayAlignment, text))
            painter->drawText(area, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, text);
        painter->restore();
    }

    // A text the grid laid out before, drawn where drawText would put it: a grid repaints
    // the same texts again and again (every row moves down when a new one comes in on top),
    // and laying a text out costs more than drawing it. False for what it does not place
    // the same way (texts of several lines or with control characters, other alignments,
    // right-to-left painting); drawText then draws it.
    bool drawLaidOut(QPainter* painter, const QRect& area, Qt::Alignment alignment, const QString& text) const {
        if ((alignment & Qt::AlignVertical_Mask) != Qt::AlignVCenter || painter->layoutDirection() != Qt::LeftToRight ||
            (alignment & (Qt::AlignJustify | Qt::AlignAbsolute)))
            return false;
        const QStaticText* laid = grid_->laidOutText(text);
        if (!laid) return false;
        const QSizeF size = laid->size();
        qreal x = area.left();
        if (alignment & Qt::AlignRight) x = area.left() + area.width() - size.width();
        else if (alignment & Qt::AlignHCenter) x = area.left() + (area.width() - size.width()) / 2;
        const QFontMetricsF& metrics = grid_->cellWidths().metrics();
        const qreal y = area.top() + (area.height() - (metrics.ascent() + metrics.descent())) / 2;
        painter->drawStaticText(QPointF(x, y), *laid);
        return true;
    }

    void paintCheck(QPainter* painter, const QStyleOptionViewItem& cell, bool checked) const {
        const QStyle* style = grid_->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, grid_);
        QStyleOptionViewItem box(cell);
        box.rect = checkRect(cell);
        box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, grid_);
    }

    QRect checkRect(const QStyleOptionViewItem& option) const {
        QStyleOptionViewItem probe(option);
        probe.features |= QStyleOptionViewItem::HasCheckIndicator;
        QRect box(QPoint(), grid_->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &probe, grid_).size());
        box.moveCenter(option.rect.center());
        return box;
    }

    bool toggleCheck(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) {
        if (isMouseEvent(event)) {
            if (!isLeftClickIn(event, checkRect(option)) || event->type() == QEvent::MouseButtonPress) return false;
            if (event->type() == QEvent::MouseButtonDblClick) return true;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
        } else {
            return false;
        }
        const bool checked = grid_->model_->isChecked(index.row(), grid_->column(index.column()));
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    // Rows are selected whole; the frame shows which cell Enter and typing go to, and with
    // multi-selection which row is current.
    static void paintCurrentCellFrame(QPainter* painter, const QStyleOptionViewItem& option) {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight));
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }

    void paintButton(QPainter* painter, const QRect& rect) const {
        QStyleOptionButton button;
        button.initFrom(grid_);
        button.rect = rect;
        button.text = QStringLiteral("…");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        grid_->style()->drawControl(QStyle::CE_PushButton, &button, painter, grid_);
    }

    DBGrid* grid_;
};

// ---- bands -------------------------------------------------------------------------------

// The caption row over the column titles.
class DBGridBands : public QWidget {
public:
    explicit DBGridBands(DBGrid* grid) : QWidget(grid), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int b = 0; b < grid_->bandCount(); ++b) {
            const QRect r = grid_->bandRect(b).translated(-pos());
            if (r.isEmpty()) continue;
            QStyleOptionHeader option;
            option.initFrom(this);
            option.rect = r;
            option.text = grid_->bandCaption(b);
            option.textAlignment = Qt::AlignCenter;
            option.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
    }

private:
    DBGrid* grid_;
};

// ---- DBGrid ------------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent), model_(new DatasetModel(this)), delegate_(new DBGridDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(NoSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(false);
    setTabKeyNavigation(true);

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    connect(titles, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < columnCount() && finishEditing()) emit titleClicked(column(section));
    });
    connect(titles, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        rememberWidth(section, width);
        if (bands_) bands_->update();
    });

    // The row header only marks the current row and its state.
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setFixedWidth(fontMetrics().height() + 4);
    rows->setHighlightSections(false);
    titles->setStretchLastSection(true);

    connect(model_, &DatasetModel::columnSettingsChanged, this, &DBGrid::applyColumn);
    connect(model_, &QAbstractItemModel::columnsInserted, this, &DBGrid::showDatasetRow);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        showDatasetRow();
    });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(db::DataSource* source) {
    if (db::DataSource* old = dataSource()) disconnect(old, nullptr, this, nullptr);
    model_->setDataSource(source);
    if (source) {
        // The row header marks the current row and its state. Repainting it is enough: a
        // header data change would lay the whole view out again on every row.
        connect(source, &db::DataSource::scrolled, this, [this] {
            showDatasetRow();
            verticalHeader()->viewport()->update();
        });
        connect(source, &db::DataSource::stateChanged, this, [this] { verticalHeader()->viewport()->update(); });
        connect(source, &db::DataSource::layoutChanged, this, &DBGrid::showDatasetRow);
        connect(source, &db::DataSource::updateRecord, this, &DBGrid::handOverEditor);
    }
    showDatasetRow();
}

GridColumn& DBGrid::addColumn(const QString& fieldName, const QString& title, int width) {
    return model_->addColumn(fieldName, title, width);
}

QVariant DBGrid::valueAt(int row, const QString& fieldName) const {
    const db::Dataset* ds = dataset();
    return ds ? ds->valueAt(row, ds->fieldByName(fieldName).index()) : QVariant();
}

void DBGrid::setReadOnly(bool on) {
    model_->setReadOnly(on);
    viewport()->update();
}

void DBGrid::setRowReadOnly(std::function<bool(int row)> hook) {
    model_->setRowReadOnly(std::move(hook));
    viewport()->update();
}

void DBGrid::setCellStyle(CellStyleHook hook) {
    cellStyle_ = std::move(hook);
    viewport()->update();
}

void DBGrid::styleCell(QStyleOptionViewItem* option, const QModelIndex& index) const {
    if (!cellStyle_) return;
    CellStyle style;
    guard([&] { cellStyle_(index.row(), column(index.column()), style); })();
    if (style.bold) {
        option->font.setBold(true);
        option->fontMetrics = QFontMetrics(option->font);
    }
    if (option->state & QStyle::State_Selected) return;
    if (style.background.isValid()) option->backgroundBrush = style.background;
    if (style.text.isValid()) option->palette.setColor(QPalette::Text, style.text);
}

// ---- selection ---------------------------------------------------------------------------

void DBGrid::setMultiSelect(bool on) {
    setSelectionMode(on ? ExtendedSelection : NoSelection);
    clearSelection();
    viewport()->update();
}

std::vector<int> DBGrid::selectedRows() const {
    std::vector<int> rows;
    if (!multiSelect()) {
        if (currentIndex().isValid()) rows.push_back(currentIndex().row());
        return rows;
    }
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool DBGrid::isRowSelected(int row) const {
    if (!multiSelect()) return currentIndex().isValid() && currentIndex().row() == row;
    const QItemSelection selection = selectionModel()->selection();
    return std::any_of(selection.begin(), selection.end(),
                       [row](const QItemSelectionRange& r) { return r.top() <= row && row <= r.bottom(); });
}

std::vector<DBGrid::Bookmark> DBGrid::selectedBookmarks() {
    std::vector<Bookmark> bookmarks;
    db::Dataset* ds = dataset();
    const std::vector<int> rows = selectedRows();
    if (!ds || rows.empty()) return bookmarks;
    const Bookmark current = ds->bookmark();
    ds->disableControls();
    try {
        for (int row : rows) {
            ds->setRecNo(row + 1);
            bookmarks.push_back(ds->bookmark());
        }
        ds->gotoBookmark(current);
    } catch (...) {
        ds->enableControls();
        throw;
    }
    ds->enableControls();
    return bookmarks;
}

// ---- bands -------------------------------------------------------------------------------

int DBGrid::addBand(const QString& caption) {
    bandCaptions_.push_back(caption);
    if (!bands_) {
        bands_ = new DBGridBands(this);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, bands_, qOverload<>(&QWidget::update));
        bands_->show();
    }
    updateGeometries();
    return bandCount() - 1;
}

int DBGrid::bandHeight() const { return bands_ ? horizontalHeader()->sizeHint().height() : 0; }

QRect DBGrid::bandRect(int band) const {
    if (!bands_) return {};
    int left = INT_MAX, right = INT_MIN;
    for (int c = 0; c < columnCount(); ++c) {
        if (column(c).band() != band || isColumnHidden(c)) continue;
        const int x = columnViewportPosition(c);
        left = std::min(left, x);
        right = std::max(right, x + columnWidth(c));
    }
    if (left > right) return {};
    const QRect bar = bands_->geometry();
    return QRect(bar.left() + left, bar.top(), right - left, bar.height());
}

// The band row takes its place above the titles: the view's own layout puts the titles
// right above the cells, and this moves the cells down by one row of band captions.
void DBGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (!bands_) return;
    const int titles = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const int band = bandHeight();
    const QMargins margins = viewportMargins();
    if (margins.top() != titles + band)
        setViewportMargins(margins.left(), titles + band, margins.right(), margins.bottom());
    const QRect cells = viewport()->geometry();
    horizontalHeader()->move(cells.left(), cells.top() - titles);
    bands_->setGeometry(cells.left(), cells.top() - titles - band, cells.width(), band);
    bands_->update();
}

// ---- following the dataset ---------------------------------------------------------------

void DBGrid::showDatasetRow() {
    const db::Dataset* ds = dataset();
    const int row = ds ? ds->currentRow() : -1;
    if (row < 0 || row >= model_->rowCount()) return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() == row) return;
    if (QWidget* editor = openEditor()) {  // the dataset left the edited row
        refused_ = false;
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    const int column = current.isValid() ? current.column() : firstColumnToEnter(row);
    setCurrentCell(model_->index(row, column));
}

// The view scrolls to the new cell when the event loop next runs, so a walk over many rows
// in code scrolls (and paints) once instead of once a row.
void DBGrid::setCurrentCell(const QModelIndex& index) {
    const QScopedValueRollback<bool> following(settingCurrent_, true);
    const bool autoScrolling = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(autoScrolling);
    if (autoScrolling && !scrollPending_) {
        scrollPending_ = true;
        QTimer::singleShot(0, this, [this] {
            scrollPending_ = false;
            if (currentIndex().isValid()) scrollTo(currentIndex());
        });
    }
}

// Clicks and keys move the dataset before the view moves (mousePressEvent, moveCursor); a
// current row set any other way moves it here, or comes back when the dataset stays.
// Following the dataset, the view's own handling is left out: the editor is already closed
// and the scroll is on its way, and it would cost a walk over many rows dearly.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.row() != previous.row()) updateRow(previous.row());
    updateRow(current.row());
    if (settingCurrent_) return;
    QTableView::currentChanged(current, previous);
    if (!current.isValid() || model_->moveTo(current.row())) return;
    QTimer::singleShot(0, this, [this] { showDatasetRow(); });
}

void DBGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (editIndex_ != index && !finishEditing()) return;
    if (index.isValid() && !model_->moveTo(index.row())) return;
    const int previousColumn = currentIndex().isValid() ? currentIndex().column() : -1;
    QTableView::mousePressEvent(event);
    // A click on a column that takes no focus moves the row and keeps the column.
    const QModelIndex current = currentIndex();
    if (current.isValid() && !focusableColumn(current.column())) {
        const int keep = previousColumn >= 0 && focusableColumn(previousColumn) ? previousColumn
                                                                                : nearestFocusableColumn(0, 1);
        if (keep >= 0) setCurrentCell(model_->index(current.row(), keep));
    }
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (target.isValid() && !focusableColumn(target.column())) {
        const bool back = action == MoveLeft || action == MovePrevious || action == MoveHome;
        int c = nearestFocusableColumn(target.column(), back ? -1 : 1);
        if (c < 0) c = current.isValid() && focusableColumn(current.column()) ? current.column() : -1;
        target = c < 0 ? current : model_->index(target.row(), c);
    }
    if (!target.isValid() || target == current) return target;
    if (!finishEditing() || !model_->moveTo(target.row())) return current;
    return target;
}

void DBGrid::updateRow(int row) {
    if (row >= 0) viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

// ---- keys --------------------------------------------------------------------------------

void DBGrid::keyPressEvent(QKeyEvent* event) {
    if (isPlainEnter(event) && !isReadOnly()) {
        enterPressed();
        return;
    }
    const bool ctrlEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                           (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (ctrlEnter && clickCurrentButton()) return;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelDatasetEdit()) return;
    QTableView::keyPressEvent(event);
}

void DBGrid::enterPressed() {
    if (finishEditing()) moveToNextEditableCell();
}

bool DBGrid::cancelDatasetEdit() {
    db::Dataset* ds = dataset();
    if (!ds || !ds->isEditing()) return false;
    guard([ds] { ds->cancel(); })();
    return true;
}

bool DBGrid::clickCurrentButton() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !column(current.column()).hasButton() || !model_->isEditable(current)) return false;
    emit buttonClicked(current.row(), column(current.column()));
    return true;
}

void DBGrid::moveToNextEditableCell() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const int row = current.row();
    for (int c = current.column() + 1; c < columnCount(); ++c)
        if (canEnter(row, c)) {
            setCurrentCell(model_->index(row, c));
            return;
        }
    if (row + 1 >= model_->rowCount()) model_->fetchMore({});
    if (row + 1 >= model_->rowCount() || !model_->moveTo(row + 1)) return;
    setCurrentCell(model_->index(row + 1, firstColumnToEnter(row + 1)));
}

bool DBGrid::canEnter(int row, int column) const {
    return focusableColumn(column) && model_->isEditable(model_->index(row, column));
}

bool DBGrid::focusableColumn(int column) const {
    return column >= 0 && column < columnCount() && !isColumnHidden(column) && this->column(column).focusable();
}

// The first focusable column from `column` on, walking by `step`; -1 when none.
int DBGrid::nearestFocusableColumn(int column, int step) const {
    for (int c = column; c >= 0 && c < columnCount(); c += step)
        if (focusableColumn(c)) return c;
    return -1;
}

int DBGrid::firstColumnToEnter(int row) const {
    int firstVisible = -1;
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        if (canEnter(row, c)) return c;
        if (firstVisible < 0) firstVisible = c;
    }
    return std::max(firstVisible, 0);
}

// ---- editing -----------------------------------------------------------------------------

QWidget* DBGrid::openEditor() const { return editIndex_.isValid() ? indexWidget(editIndex_) : nullptr; }

bool DBGrid::finishEditing() {
    QWidget* editor = openEditor();
    if (!editor) return true;
    if (writing_) return false;
    if (!writeEditor(editor)) {
        editor->setFocus();
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

// False when the field refused the text (reported once by writeField); a cell that can no
// longer be edited takes nothing and lets its editor go.
bool DBGrid::writeEditor(QWidget* editor) {
    if (writing_) return false;
    if (!DBGridDelegate::modified(editor) || !model_->isEditable(editIndex_)) return true;
    const QScopedValueRollback<bool> writing(writing_, true);
    return model_->setData(editIndex_, DBGridDelegate::value(editor), Qt::EditRole);
}

// A post from anywhere (a button, a shortcut, code) first takes what the editor holds.
void DBGrid::handOverEditor() {
    QWidget* editor = openEditor();
    const db::Dataset* ds = dataset();
    if (writing_ || !editor || !ds || editIndex_.row() != ds->currentRow()) return;
    if (!writeEditor(editor)) dataSource()->refuseUpdate();
}

// Qt's own paths (Tab, a current cell set from outside) commit through here.
void DBGrid::commitData(QWidget* editor) { refused_ = !writeEditor(editor); }

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (refused_) {
        refused_ = false;
        editor->setFocus();
        return;
    }
    editIndex_ = QPersistentModelIndex();
    QTableView::closeEditor(editor, hint);
}

// ---- columns -----------------------------------------------------------------------------

void DBGrid::applyColumns() {
    measuredRows_ = rowsToMeasure();
    for (int c = 0; c < columnCount(); ++c) applyColumn(c);
}

// A column is at least as wide as its title and, up to a limit, as the text of the first
// rows, as many as the grid shows; the grid's spare width goes to its last column.
void DBGrid::applyColumn(int index) {
    const QScopedValueRollback<bool> applying(applyingColumns_, true);
    const GridColumn& c = column(index);
    setColumnHidden(index, !c.visible());
    const int given = c.width() > 0 ? c.width() : defaultWidth(c);
    setColumnWidth(index, std::max({given, titleWidth(c), contentWidth(index, std::max(given, kContentLimit))}));
}

// The rows the grid shows at its height; before it is shown, as many as the screen could.
int DBGrid::rowsToMeasure() const {
    const int height = isVisible() ? viewport()->height() : screen()->availableGeometry().height();
    return std::min(model_->rowCount(), height / verticalHeader()->defaultSectionSize() + 1);
}

// A grid made taller shows rows its columns were not sized for.
void DBGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (isVisible() && rowsToMeasure() > measuredRows_) applyColumns();
}

// A column the user widens keeps its width when the rows are read again.
// The last column's width follows the grid's, so it is not remembered.
void DBGrid::rememberWidth(int column, int width) {
    if (applyingColumns_ || column < 0 || column >= columnCount() || width <= 0) return;
    if (column == horizontalHeader()->logicalIndex(horizontalHeader()->count() - 1 - lastHiddenColumns())) return;
    this->column(column).setWidth(width);
}

int DBGrid::lastHiddenColumns() const {
    int hidden = 0;
    for (int v = horizontalHeader()->count() - 1; v >= 0 && isColumnHidden(horizontalHeader()->logicalIndex(v)); --v) ++hidden;
    return hidden;
}

// Titles are measured once for the header's font and style: sizing columns comes with every
// new result, and a title measured by the style costs as much as many cells.
int DBGrid::titleWidth(const GridColumn& c) const {
    const QHeaderView* header = horizontalHeader();
    if (!(titleFont_ == header->font()) || titleStyle_ != style()) {
        titleWidths_.clear();
        titleFont_ = header->font();
        titleStyle_ = style();
    }
    const QString title = c.title();
    if (const auto known = titleWidths_.constFind(title); known != titleWidths_.cend()) return *known;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = title;
    option.fontMetrics = header->fontMetrics();
    const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    const int width = std::max(size.width(), option.fontMetrics.horizontalAdvance(title) + 16);
    titleWidths_.insert(title, width);
    return width;
}

// A one-line text is laid out and kept the second time it is drawn: kept at its first
// drawing, a text shown once (a grid's first paint) would cost more than drawText. The kept
// texts are forgotten all together when they grow many (a grid shows a few hundred at a
// time) or when the font changes.
const QStaticText* DBGrid::laidOutText(const QString& text) const {
    if (!(laidOutFont_ == font())) {
        laidOut_.clear();
        laidOutFont_ = font();
    }
    auto known = laidOut_.find(text);
    if (known == laidOut_.end()) {
        if (laidOut_.size() >= kLaidOutTexts) laidOut_.clear();
        laidOut_.insert(text, QStaticText());  // seen once
        return nullptr;
    }
    if (known->text().isEmpty()) {
        for (const QChar c : text)
            if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return nullptr;
        known->setText(text);
        known->setTextFormat(Qt::PlainText);
        known->prepare(QTransform(), font());
    }
    return &*known;
}

const TextWidth& DBGrid::cellWidths() const {
    if (!cellWidths_ || !(cellWidths_->font() == font())) cellWidths_.emplace(font(), this);
    return *cellWidths_;
}

// The widest text of the first rows, at most `limit` pixels. Texts are measured by adding
// up their characters' advances: kerning, which that leaves out, moves a text by less than
// the cell's margins.
int DBGrid::contentWidth(int column, int limit) const {
    const GridColumn& c = this->column(column);
    const TextWidth& widths = cellWidths();
    const int rows = rowsToMeasure();
    double widest = 0;
    guard([&] {
        for (int row = 0; row < rows && widest < limit; ++row) widest = std::max(widest, widths.width(model_->cellText(row, c)));
    })();
    return std::min(static_cast<int>(std::ceil(widest)) + 12, limit);
}

int DBGrid::defaultWidth(const GridColumn& c) const {
    if (c.isCheck()) return 40;
    int characters = 12;
    if (const db::Field* f = c.field()) {
        switch (f->dataType()) {
        case db::FieldType::String: characters = std::clamp(f->size(), 4, 30); break;
        case db::FieldType::Date: characters = 10; break;
        case db::FieldType::DateTime: characters = 16; break;
        case db::FieldType::Time: characters = 8; break;
        default: break;
        }
    }
    const int content = static_cast<int>(std::ceil(cellWidths().width(QString(characters, u'0')))) + 10;
    return content + (c.hasButton() ? fontMetrics().height() + 8 : 0);
}
