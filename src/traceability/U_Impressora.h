#pragma once
#include "traceability/C_Single_Form.h"

class QComboBox;
class QFrame;
class QLabel;

// The label port names a station chooses from, in the order the lists show them.
QStringList PortasEtiqueta();
// A fixed list of the label ports, with the current port selected; a port the list lacks
// leaves nothing selected.
QComboBox* CriaListaPortas(const QString& objectName, QWidget* parent);
void SelecionaPorta(QComboBox* lista, const QString& porta);

// The control point's port dialog for its one label printer. The caller selects the
// current port, shows it modally and, on OK, takes the list's text (empty when nothing is
// selected) as the new port.
class TF_Impressora : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_Impressora(QWidget* parent = nullptr);

    QFrame* pnl;
    QLabel* lblTopoBrinco;
    QComboBox* cbPortaImpressao;
    QPushButton* btnOk;

protected:
    void showEvent(QShowEvent* event) override;
};

// The panel of the port dialogs: lowered, border 4, the system's menu colour.
QFrame* CriaPainelPortas(QWidget* parent);
// Resets the result and puts the focus on the first list.
void PreparaDialogoPortas(QDialog& dialogo, QComboBox* primeira);
