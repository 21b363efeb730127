#pragma once
#include <QWidget>

// The cattle purchase order list window: the module's main window.
class TF_OrdemCompra : public QWidget {
    Q_OBJECT
public:
    explicit TF_OrdemCompra(QWidget* owner = nullptr);
    ~TF_OrdemCompra() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

// The module-wide variable that holds the list window while it exists.
extern TF_OrdemCompra* F_OrdemCompra;
