/*
 * Asks for a new slaughter date and a boarding date for one purchase order and hands both to a
 * database routine that performs the move. A click checks the typed dates, then the order's state
 * as just read from the database, then asks for confirmation, and only after that reads the
 * purchase parameter and calls the routine. A refusal or an ordinary database error leaves the
 * window open with the dates as typed, so the user can correct them and try again; success closes
 * it as accepted. The order id given at construction keys the three queries.
 */
#include "purchase/U_OrdemCompraReprogramar.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// The two member queries are only set up here and opened on a click. Both reach their parameter
// table by a left join, so an order whose company has no parameter row still returns its row, with
// the flags read as 0. ABATE_INICIADO turns 1 once a lot of the order has at least one slaughter
// record; a lot without records leaves it 0.
TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(QWidget* owner, double AID)
    : TF_Single_Form5(owner),
      FIDOrdemCompraGado(AID),
      Q_OrdemCompra(Data_Base(),
                    {QStringLiteral("SELECT O.CODIGO_EMPRESA, COALESCE(P.ACEITE_NEGOCIACAO_FUTURA, 0) AS ACEITE_NEGOCIACAO_FUTURA,"),
                     QStringLiteral("       COALESCE(O.NEGOCIACAO_MERCADO_FUTURO, 0) AS NEGOCIACAO_MERCADO_FUTURO,"),
                     QStringLiteral("       COALESCE(O.SITUACAO_NEGOCIACAO_M_FUTURO, 'P') AS SITUACAO_NEGOCIACAO_M_FUTURO,"),
                     QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ZORVE_PEC.LOTE_ABATE L"),
                     QStringLiteral("                           JOIN ZORVE_PEC.REGISTRO_ABATE R ON R.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
                     QStringLiteral("                          WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)"),
                     QStringLiteral("            THEN 1 ELSE 0 END AS ABATE_INICIADO"),
                     QStringLiteral("  FROM ZORVE_PEC.ORDEM_COMPRA_GADO O"),
                     QStringLiteral("  LEFT JOIN ZORVE_PEC.PARAMETRO_ORDEM_COMPRA_GADO P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
                     QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
                    QStringLiteral("Q_OrdemCompra")),
      Q_Parametro(Data_Base(),
                  {QStringLiteral("SELECT O.CODIGO_EMPRESA, COALESCE(P.ATIVA_ALCADA_COMPRA, 0) AS ATIVA_ALCADA_COMPRA"),
                   QStringLiteral("  FROM ZORVE_PEC.ORDEM_COMPRA_GADO O"),
                   QStringLiteral("  LEFT JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
                   QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
                  QStringLiteral("Q_Parametro")) {
    setObjectName(QStringLiteral("F_OrdemCompraReprogramar"));
    setWindowTitle(tr("Reprogramar para Nova Data de Abate"));
    setMinimumWidth(360);
    btnReprogramar = addToolButton(QStringLiteral("btnReprogramar"), tr("&Reprogramar"), {});
    btnReprogramar->setMinimumWidth(90);
    // "&Sair" stays the last button of the bar.
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    // Taking the button out first makes indexOf count the bar without it. With Sair at 0 and
    // Reprogramar at 1, the removal moves Reprogramar to 0 and Sair goes back in at 1.
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->indexOf(btnReprogramar) + 1, B_Sair);

    Label1 = new QLabel(tr("Nova Data de Abate"), ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtDataAbate = new DateEdit(ClientArea);
    edtDataAbate->setObjectName(QStringLiteral("edtDataAbate"));
    Label1->setBuddy(edtDataAbate);
    Label2 = new QLabel(tr("Data Embarque"), ClientArea);
    Label2->setObjectName(QStringLiteral("Label2"));
    edtDataEmbarque = new DateEdit(ClientArea);
    edtDataEmbarque->setObjectName(QStringLiteral("edtDataEmbarque"));
    Label2->setBuddy(edtDataEmbarque);
    auto* grade = new QGridLayout(ClientArea);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(edtDataAbate, 0, 1);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(edtDataEmbarque, 1, 1);
    grade->setColumnStretch(2, 1);

    // A lost connection rethrown by btnReprogramarClick leaves through this guard wrapper.
    connect(btnReprogramar, &QPushButton::clicked, this, guard([this] { btnReprogramarClick(); }));
}

// Stops at the first failed check and shows just that message. The date checks come first because
// they need no query. Today itself is accepted: on 10 March, 9 March is refused and 10 March
// passes.
bool TF_OrdemCompraReprogramar::ValidaReprogramacao() {
    const auto recusa = [](const QString& texto) {
        Dialogs::error(texto);
        return false;
    };
    const QDate hoje = QDate::currentDate();
    const QDate abate = edtDataAbate->date();
    const QDate embarque = edtDataEmbarque->date();
    if (!abate.isValid()) return recusa(tr("É obrigatório informar a Nova Data de Abate!"));
    if (abate < hoje) return recusa(tr("A Nova Data de Abate não pode ser menor que HOJE!"));
    if (!embarque.isValid()) return recusa(tr("É obrigatório informar a Data Embarque!"));
    if (embarque < hoje) return recusa(tr("A Data Embarque não pode ser menor que HOJE!"));
    // Reopened on each attempt, so a slaughter started or a negotiation accepted while the window
    // was open is noticed.
    Q_OrdemCompra.close();
    Q_OrdemCompra.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(FIDOrdemCompraGado);
    Q_OrdemCompra.open();
    if (Q_OrdemCompra.fieldByName(QStringLiteral("ABATE_INICIADO")).asInteger() == 1)
        return recusa(tr("Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"));
    // The three conditions must hold together: the company's parameter is on, the order is
    // negotiated on the futures market and its situation is 'A'. The query turns a null situation
    // into 'P', which does not block the move.
    if (Q_OrdemCompra.fieldByName(QStringLiteral("ACEITE_NEGOCIACAO_FUTURA")).asInteger() == 1 &&
        Q_OrdemCompra.fieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).asInteger() == 1 &&
        Q_OrdemCompra.fieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO")).asString() == QLatin1String("A"))
        return recusa(tr("Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"));
    return true;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick() {
    if (!ValidaReprogramacao()) return;
    if (Dialogs::confirm(tr("Deseja mover a ordem de compra para nova data informada?")) != Dialogs::Button::Yes) return;
    try {
        Q_Parametro.close();
        Q_Parametro.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(FIDOrdemCompraGado);
        Q_Parametro.open();
        // The routine is a function called through a SELECT, so execSql runs it for its effect and
        // no result is read. The authority flag goes in as a parameter, which is why Q_Parametro
        // must be open by now.
        db::Query Q_ExecutaAlteracao(
            Data_Base(), {QStringLiteral("SELECT ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_ATUALIZA_ORDEM_COMPRA_REPROC("),
                          QStringLiteral("         :ID_ORDEM_COMPRA_GADO, :DATA_ABATE, :DATA_EMBARQUE, :ATIVA_ALCADA_COMPRA)")});
        Q_ExecutaAlteracao.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(FIDOrdemCompraGado);
        Q_ExecutaAlteracao.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(edtDataAbate->date());
        Q_ExecutaAlteracao.paramByName(QStringLiteral("DATA_EMBARQUE")).setAsDate(edtDataEmbarque->date());
        Q_ExecutaAlteracao.paramByName(QStringLiteral("ATIVA_ALCADA_COMPRA"))
            .setAsInteger(Q_Parametro.fieldByName(QStringLiteral("ATIVA_ALCADA_COMPRA")).asInteger());
        Q_ExecutaAlteracao.execSql();
    } catch (const db::DatabaseError& e) {
        // A lost connection is passed on to the caller; other database errors are shown here, and
        // the return skips accept() so the window stays open.
        if (e.connectionLost()) throw;
        Dialogs::error(tr("Falha ao Reprogramar a Ordem de Compra!\rErro: ") + e.message());
        return;
    }
    accept();
}
