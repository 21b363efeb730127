#pragma once
#include "framework/C_DetailGrid5.h"

// The older record window base: as the current one, with its own captions, the delete
// question always asked, the save running the focused edit's exit handler first, and the
// Portuguese messages as they are (not translated).
class TF_DetailGrid2 : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    // Asks "Deseja excluir registro?" and deletes the current row on Yes.
    void ExcluiRegistro(db::Query& query);
    // Shows the row with "&Grava" and "&Novo" off; afterwards both are on.
    void ConsultaRegistro(db::Query& query);

    // A descendant may override it and call the inherited one.
    void Grava() override;

protected:
    void FormShow() override;
    void FormClose(QCloseEvent* event) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
};
