#pragma once
#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class ReportViewer;
class TNumEdit;

namespace report {
class Report;
}

// A report on screen before printing: page buttons, a page number field, zoom choices, a
// status line and a print button. Created per preview by the caller, shown modally by
// Execute and freed by the caller afterwards.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Shows the report modally; returns once the user closed the window.
    void Execute(report::Report& report);

    ReportViewer* ppViewer1;
    QPushButton* B_Sair;
    QPushButton* B_Imprime;
    QToolButton* B_PrimeiraPagina;
    QToolButton* B_PaginaAnterior;
    QToolButton* B_ProximaPagina;
    QToolButton* B_UltimaPagina;
    TNumEdit* NumEdit1;
    QComboBox* AdrockComboBox1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* IrParaPagina1;
    QAction* Zoom1;
    QAction* Sair1;

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createToolBar();
    QAction* addMenuAction(const QString& objectName, const QString& caption, const QKeySequence& shortcut);
    void generate();
    void zoomChosen(int index);
    void goToTypedPage();
    bool pageFieldKey(int key, Qt::KeyboardModifiers modifiers);
    void pageUp();
    void pageDown();
    void printReport();

    report::Report* report_ = nullptr;
    bool Executed = false;
};
