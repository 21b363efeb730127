#pragma once
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "traceability/C_Single_Form.h"

class DBGrid;

// The day's slaughter lots of the company, in schedule order, for the control point to
// choose from: Enter or a double click chooses the highlighted lot, Esc cancels.
class TF_PontoControlePesquisaLote : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_PontoControlePesquisaLote(QWidget* parent = nullptr);

    QPushButton* B_Ok;
    DBGrid* gridLotes;
    db::Query Q_PesquisaLote;
    db::DataSource DS_PesquisaLote{&Q_PesquisaLote};

    // The lot query, parameters DATA_ABATE and EMPRESA.
    static QStringList SqlPesquisaLote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Enter clicks "<F12> &Ok", Esc "<F11> &Cancela", when they are enabled; true when the
    // key was one of them.
    bool FormKeyDown(QKeyEvent* event);
    void B_OkClick();
    void B_SairClick();
};
