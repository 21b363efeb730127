#pragma once
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/UpdateSql.h"

class DBEdit;

// The animals of a lot that died in travel and in sequestration, asked before the lot is
// closed. The counts must agree with the lot's weighings typified as dead in travel and in
// sequestration, and the weighed heads may not exceed the heads its pens received.
class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_LoteAbateQuantidadeMortos(QWidget* parent = nullptr);

    // The lot's row; the caller fills the working columns.
    db::Query Q_Mortos;
    db::UpdateSql Upd_Mortos;
    db::DataSource DS_Mortos;
    db::Query Q_ValidaDados;
    // The row passed its checks and was saved.
    bool vConfirmado = false;

    void AbreLote(qint64 idLoteAbate);

    DBEdit* DBEdit1;  // dead in travel
    DBEdit* DBEdit9;  // dead in sequestration
    DBEdit* DBEdit3;  // all dead
    DBEdit* DBEdit4;
    DBEdit* DBEdit5;
    DBEdit* DBEdit6;

    void Grava() override;

protected:
    void FormShow() override;

private:
    void DBEdit9Exit();
    void MainTableBeforePost();
    void Recusa(const QString& mensagem);
};
