/*
 * Shows one slaughter lot's dead-animal counts and lets a save through only when they agree with
 * the recorded weighings. AbreLote loads the row, the caller fills its working columns, and
 * leaving a count box refreshes the total. Grava posts the row, which triggers
 * MainTableBeforePost; a failed check goes through Recusa, which warns and throws Abort.
 * vConfirmado carries the outcome to the caller: cleared on show, on refusal and on a failed save,
 * set once the checks pass.
 */
#include "purchase/U_LoteAbateQuantidadeMortos.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QStringList linhas(const QString& texto) { return texto.split(u'\n'); }

}  // namespace

// The weights, CODIGO_EMPRESA and QTDE_PESADAS are selected as typed zeros so that the row has
// fields for the caller to fill. In Q_ValidaDados the one-row subquery with a LEFT JOIN returns a
// row even for a company without PARAMETROS; its typifications are then null and both weighing
// counts are 0.
TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_Mortos(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7406*/ ID_LOTE_ABATE,
       COALESCE(QTDE_MORTOS_VIAGEM, 0) AS QTDE_MORTOS_VIAGEM,
       COALESCE(QTDE_MORTOS_SEQUESTRO, 0) AS QTDE_MORTOS_SEQUESTRO,
       COALESCE(QTDE_MORTOS_VIAGEM, 0) + COALESCE(QTDE_MORTOS_SEQUESTRO, 0) AS TOTAL_MORTOS,
       CAST(0 AS NUMERIC(15,3)) AS PESO_MORTOS_VIAGEM, CAST(0 AS NUMERIC(15,3)) AS PESO_MORTOS_SEQUESTRO,
       CAST(0 AS NUMERIC(15,3)) AS PESO_TOTAL_MORTOS, CAST(0 AS NUMERIC(10)) AS CODIGO_EMPRESA,
       CAST(0 AS NUMERIC(10)) AS QTDE_PESADAS
  FROM ZORVE_PEC.LOTE_ABATE
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL")), QStringLiteral("MainTable")),
      Q_ValidaDados(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7406*/ P.TIPIFICACAO_MORTOS, P.TIPIFICACAO_SEQUESTRO,
       (SELECT COUNT(*) FROM ZORVE_PEC.CARCACA_PESAGEM CP
         WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE AND CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) AS QTDE_MORTOS_VIAGEM,
       (SELECT COUNT(*) FROM ZORVE_PEC.CARCACA_PESAGEM CP
         WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE AND CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) AS QTDE_MORTOS_SEQUESTRO,
       (SELECT COALESCE(SUM(C.QUANTIDADE_MORTO + C.QUANTIDADE), 0) FROM ZORVE_PEC.LOTE_ABATE_CURRAL C
         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE) AS QTDE_RECEBIDA
  FROM (SELECT 1) D
  LEFT JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL")), QStringLiteral("Q_ValidaDados")) {
    setObjectName(QStringLiteral("F_LoteAbateQuantidadeMortos"));
    setWindowTitle(tr("Quantidade Animais Mortos Lote"));
    // The window works on a lot that already exists, so both ways to insert a record are hidden.
    B_Novo->hide();
    Novo1->setVisible(false);
    // The update writes the two counts alone. The total and the working columns can be edited in
    // the dataset without reaching LOTE_ABATE, and the row is found by the id it had when read.
    Upd_Mortos.modifySql = {QStringLiteral("UPDATE /*PRG# 7406*/ ZORVE_PEC.LOTE_ABATE"),
                            QStringLiteral("   SET QTDE_MORTOS_VIAGEM = :QTDE_MORTOS_VIAGEM, QTDE_MORTOS_SEQUESTRO = :QTDE_MORTOS_SEQUESTRO"),
                            QStringLiteral(" WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE")};
    Q_Mortos.setUpdateObject(&Upd_Mortos);
    Q_Mortos.beforePost = [this](db::Dataset&) { MainTableBeforePost(); };
    Q_Mortos.afterOpen = [](db::Dataset& d) {
        for (const char* campo : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
            d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DS_Mortos.setDataset(&Q_Mortos);

    auto* grade = new QGridLayout(ClientArea);
    const char* colunas[] = {QT_TR_NOOP("Mortos Viagem"), QT_TR_NOOP("Mortos Sequestro"), QT_TR_NOOP("Total Mortos")};
    // Column 0 holds the row captions, so the heading of index c goes to column c + 1.
    for (int c = 0; c < 3; ++c) grade->addWidget(new QLabel(tr(colunas[c]), ClientArea), 0, c + 1);
    grade->addWidget(new QLabel(tr("Quantidade Animais"), ClientArea), 1, 0);
    grade->addWidget(new QLabel(tr("Peso"), ClientArea), 2, 0);
    auto edit = [&](const char* nome, const char* campo, int linha, int coluna, bool editavel) {
        auto* e = new DBEdit(ClientArea);
        e->setObjectName(QLatin1String(nome));
        e->bind(&DS_Mortos, QLatin1String(campo));
        e->setReadOnly(!editavel);
        // A read-only box also leaves the tab order, which makes the sequestration count the one
        // box that takes the focus.
        if (!editavel) e->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(e, linha, coluna);
        return e;
    };
    DBEdit1 = edit("DBEdit1", "QTDE_MORTOS_VIAGEM", 1, 1, false);
    DBEdit9 = edit("DBEdit9", "QTDE_MORTOS_SEQUESTRO", 1, 2, true);
    DBEdit3 = edit("DBEdit3", "TOTAL_MORTOS", 1, 3, false);
    DBEdit4 = edit("DBEdit4", "PESO_MORTOS_VIAGEM", 2, 1, false);
    DBEdit5 = edit("DBEdit5", "PESO_MORTOS_SEQUESTRO", 2, 2, false);
    DBEdit6 = edit("DBEdit6", "PESO_TOTAL_MORTOS", 2, 3, false);
    for (DBEdit* e : {DBEdit1, DBEdit9}) e->onExit = [this] { DBEdit9Exit(); };
    FirstTabField = DBEdit9;
}

void TF_LoteAbateQuantidadeMortos::AbreLote(qint64 idLoteAbate) {
    // The query is closed before its parameter changes, so the reopened row belongs to the new
    // lot.
    Q_Mortos.close();
    Q_Mortos.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(idLoteAbate);
    Q_Mortos.open();
}

void TF_LoteAbateQuantidadeMortos::FormShow() {
    TF_DetailGrid5::FormShow();
    // Cleared at each show, so a confirmation from an earlier lot cannot be taken for this one.
    vConfirmado = false;
    DBEdit9->setFocus();
}

void TF_LoteAbateQuantidadeMortos::DBEdit9Exit() {
    // A field can be written only in edit state, so leaving the box starts an edit if none is
    // open. With 2 dead in travel and 3 in sequestration the total becomes 5.
    if (!Q_Mortos.isEditing()) Q_Mortos.edit();
    Q_Mortos.fieldByName(QStringLiteral("TOTAL_MORTOS"))
        .setAsInteger(Q_Mortos.fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).asInteger() +
                      Q_Mortos.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).asInteger());
}

// Does not return: the throw ends the post, and the checks in MainTableBeforePost rely on that to
// stop at the first failure.
void TF_LoteAbateQuantidadeMortos::Recusa(const QString& mensagem) {
    Dialogs::warning(mensagem);
    vConfirmado = false;
    throw Abort();
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost() {
    db::Query& v = Q_ValidaDados;
    v.close();
    v.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(Q_Mortos.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    // The company comes from a working column that the query itself selects as 0, so the caller
    // must have filled it before the post for the right parameters to be found.
    v.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_Mortos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    v.open();
    auto valor = [&](db::Query& q, const char* campo) { return q.fieldByName(QLatin1String(campo)).asInteger(); };
    if (valor(v, "TIPIFICACAO_MORTOS") == 0)
        Recusa(tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!"));
    if (valor(v, "TIPIFICACAO_SEQUESTRO") == 0)
        Recusa(tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! "
                  "Verifique!"));
    if (valor(Q_Mortos, "QTDE_MORTOS_SEQUESTRO") != valor(v, "QTDE_MORTOS_SEQUESTRO"))
        Recusa(tr("Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este "
                  "Lote! Verifique!"));
    if (valor(Q_Mortos, "QTDE_MORTOS_VIAGEM") != valor(v, "QTDE_MORTOS_VIAGEM"))
        Recusa(tr("Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! "
                  "Verifique!"));
    // Equal numbers pass: 40 weighed of 40 received is accepted, 41 of 40 is refused. The received
    // side adds the dead and the live heads of the lot's pens.
    if (valor(v, "QTDE_RECEBIDA") < valor(Q_Mortos, "QTDE_PESADAS"))
        Recusa(tr("Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!")
                   .arg(valor(Q_Mortos, "QTDE_PESADAS"))
                   .arg(valor(v, "QTDE_RECEBIDA")));
    vConfirmado = true;
}

// A save that fails after the checks passed confirms nothing.
void TF_LoteAbateQuantidadeMortos::Grava() {
    // MainTableBeforePost sets vConfirmado before the row is written, so a later database error
    // has to take it back. The exception is passed on unchanged, Abort included.
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        vConfirmado = false;
        throw;
    }
}
