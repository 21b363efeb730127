#pragma once
#include <QDialog>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The look every dialog window shares: a white tool bar strip at the top, a line under
// it, and the window's own contents below (`ClientArea`).
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    // Where a window lays out its own controls.
    QWidget* ClientArea;

protected:
    // A tool bar button (70 by 26) added after the existing ones.
    QPushButton* addToolButton(const QString& objectName, const QString& caption, const QString& hint);

private:
    QHBoxLayout* toolBarLayout_;
};
