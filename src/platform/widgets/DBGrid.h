#pragma once
#include "platform/widgets/DatasetModel.h"
#include "platform/widgets/TextWidth.h"

#include <QAbstractItemDelegate>
#include <QColor>
#include <QHash>
#include <QPersistentModelIndex>
#include <QStaticText>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

// How one cell is drawn; the grid's cell style hook fills it. Colours left invalid keep the
// grid's own, and a selected row always shows the selection's colours.
struct CellStyle {
    QColor background;
    QColor text;
    bool bold = false;
};

class DBGridDelegate;
class DBGridBands;

// A grid over a data source. Its current row is the dataset's: selecting a row moves the
// dataset, and moving the dataset moves the selection. Typing in a cell puts the dataset
// into edit; the text is written into the field when the cell is left, on Enter, or when
// the dataset posts. A value the field refuses keeps the typed text and the focus, and its
// message is shown once.
//
// Enter writes the cell and moves to the next editable column, wrapping to the first
// editable column of the next row (the first column when that row has none); Esc drops
// the cell's text, and a second Esc cancels the row's edit.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    using Column = GridColumn;
    using Bookmark = db::Dataset::Bookmark;
    using CellStyleHook = std::function<void(int row, const GridColumn& column, CellStyle& style)>;

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return model_->dataSource(); }
    db::Dataset* dataset() const { return model_->dataset(); }
    DatasetModel* datasetModel() const { return model_; }

    // Columns declared in code; a grid without any shows every visible field.
    GridColumn& addColumn(const QString& fieldName, const QString& title = {}, int width = 0);
    GridColumn& column(int index) const { return model_->column(index); }
    GridColumn* columnByField(const QString& fieldName) const { return model_->columnByField(fieldName); }
    int columnCount() const { return model_->columnCount(); }
    // A field's value in any row, for the hooks; throws when the dataset has no such field.
    QVariant valueAt(int row, const QString& fieldName) const;

    // Bands: a caption row over groups of columns (GridColumn::setBand). A band spans its
    // visible columns as they stand; a band without any shows nothing.
    int addBand(const QString& caption);
    int bandCount() const { return static_cast<int>(bandCaptions_.size()); }
    const QString& bandCaption(int band) const { return bandCaptions_.at(band); }
    // Where the band's caption stands, in the grid's coordinates; empty when not shown.
    QRect bandRect(int band) const;

    // A read-only grid edits nothing, and Enter is left to the window (its default button).
    void setReadOnly(bool on);
    bool isReadOnly() const { return model_->isReadOnly(); }
    // Rows the hook answers true for cannot be edited.
    void setRowReadOnly(std::function<bool(int row)> hook);
    void setCellStyle(CellStyleHook hook);

    // Several rows may be selected (Ctrl and Shift with clicks and arrows); moving the
    // dataset from code leaves the selection as it is. Without it the selected row is the
    // current row.
    void setMultiSelect(bool on);
    bool multiSelect() const { return selectionMode() == ExtendedSelection; }
    // In ascending order.
    std::vector<int> selectedRows() const;
    bool isRowSelected(int row) const;
    // Bookmarks of the selected rows, in row order. The dataset visits each of them (its
    // scroll events run, bound controls are not told) and comes back to its current row.
    std::vector<Bookmark> selectedBookmarks();

    // Writes the cell being edited and closes its editor; false when the field refused the
    // text, which stays in the editor with the focus.
    bool finishEditing();

signals:
    void titleClicked(const GridColumn& column);
    // A click on a cell's button (or Ctrl+Enter on it).
    void buttonClicked(int row, const GridColumn& column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    friend class DBGridDelegate;
    friend class DBGridBands;

    QWidget* openEditor() const;
    bool writeEditor(QWidget* editor);
    void handOverEditor();
    void enterPressed();
    bool cancelDatasetEdit();
    bool clickCurrentButton();
    void moveToNextEditableCell();
    bool canEnter(int row, int column) const;
    bool focusableColumn(int column) const;
    int nearestFocusableColumn(int column, int step) const;
    int bandHeight() const;
    int firstColumnToEnter(int row) const;
    void showDatasetRow();
    void setCurrentCell(const QModelIndex& index);
    void updateRow(int row);
    void applyColumn(int column);
    void applyColumns();
    int defaultWidth(const GridColumn& column) const;
    int titleWidth(const GridColumn& column) const;
    int contentWidth(int column, int limit) const;
    int rowsToMeasure() const;
    // Measures the cells' texts in the grid's font.
    const TextWidth& cellWidths() const;
    // A one-line text laid out in the grid's font, kept for the next paints; null the first
    // time a text is drawn and for a text with control characters or line breaks.
    const QStaticText* laidOutText(const QString& text) const;
    static constexpr int kLaidOutTexts = 4096;
    static constexpr int kContentLimit = 320;
    void rememberWidth(int column, int width);
    int lastHiddenColumns() const;
    void styleCell(QStyleOptionViewItem* option, const QModelIndex& index) const;

    DatasetModel* model_;
    DBGridDelegate* delegate_;
    CellStyleHook cellStyle_;
    std::vector<QString> bandCaptions_;
    DBGridBands* bands_ = nullptr;
    QPersistentModelIndex editIndex_;  // the cell whose editor is open
    bool writing_ = false;             // an editor's text is being written
    bool refused_ = false;             // the last commit was refused: its editor stays
    bool settingCurrent_ = false;      // the grid follows the dataset: nothing to move
    bool scrollPending_ = false;
    bool applyingColumns_ = false;
    int measuredRows_ = 0;  // the rows whose texts sized the columns
    mutable std::optional<TextWidth> cellWidths_;
    mutable QHash<QString, QStaticText> laidOut_;  // in laidOutFont_
    mutable QFont laidOutFont_;
    mutable QHash<QString, int> titleWidths_;  // in titleFont_ and titleStyle_
    mutable QFont titleFont_;
    mutable const QStyle* titleStyle_ = nullptr;
};
