/*
 * Lists the slaughter lots of one date and company in a read-only grid and ends with accept or
 * reject. The constructor binds the query to the grid but sets no parameter and opens nothing, so
 * DATA_ABATE and EMPRESA have to be given and the query opened before rows appear. Keys come in by
 * two routes, the grid's event filter and the window's own key handler, and both meet in
 * FormKeyDown, which clicks a button just as a double click does. No lot is handed back as a
 * value: the choice stays with the grid and its dataset.
 */
#include "traceability/U_PontoControlePesquisaLote.h"

#include "framework/C_SingleFormKeys.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "traceability/U_Global_Library.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// SqlPesquisaLote is static, so it can supply the query text while the object is still being
// built. The header declares Q_PesquisaLote before DS_PesquisaLote; keep that order, because the
// data source is initialised with the query's address.
TF_PontoControlePesquisaLote::TF_PontoControlePesquisaLote(QWidget* parent)
    : TCF_Single_Form7(parent), Q_PesquisaLote(DBXConnection(), SqlPesquisaLote(), QStringLiteral("Q_PesquisaLote")) {
    setObjectName(QStringLiteral("F_PontoControlePesquisaLote"));
    setWindowTitle(tr("Pesquisa Lote"));
    resize(1100, 480);
    B_Sair->setText(tr("<F11> &Cancela"));
    B_Sair->setMinimumWidth(110);
    B_Ok = addToolButton(QStringLiteral("B_Ok"), tr("<F12> &Ok"), tr("Fechar a janela"));
    B_Ok->setMinimumWidth(110);

    gridLotes = new DBGrid(ClientArea);
    gridLotes->setObjectName(QStringLiteral("gridLotes"));
    gridLotes->setDataSource(&DS_PesquisaLote);
    gridLotes->addColumn(QStringLiteral("SEQUENCIA_LOTE"), tr("Seq"), 40);
    gridLotes->addColumn(QStringLiteral("NUMERO_LOTE"), tr("Lote"), 55);
    gridLotes->addColumn(QStringLiteral("CURRAL"), tr("Curral"), 80);
    gridLotes->addColumn(QStringLiteral("ID_ORDEM_COMPRA_GADO"), tr("O.C."), 60);
    gridLotes->addColumn(QStringLiteral("PECUARISTA"), tr("Pecuarista"), 240);
    gridLotes->addColumn(QStringLiteral("PROCEDENCIA"), tr("Cidade"), 180);
    gridLotes->addColumn(QStringLiteral("QUANTIDADE_CABECAS"), tr("Quantidade"), 80);
    // The cells read "RASTR." when RASTREADO is 1 and are null otherwise, by the CASE in the
    // query, so the column goes without a heading.
    gridLotes->addColumn(QStringLiteral("DESCRICAO_RASTREADO"), QString(), 55).setTitle(QString());
    // Shows the downgraded destination when the lot has one and its own destination otherwise:
    // with own "A" and downgraded "B" the cell reads "B", without a downgrade "A".
    gridLotes->addColumn(QStringLiteral("SIGLA_DESTINO_REBAIXADA"), tr("Procedência"), 85);
    gridLotes->addColumn(QStringLiteral("ESPECIE"), tr("Espécie"), 150);
    gridLotes->setReadOnly(true);
    gridLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(ClientArea))->addWidget(gridLotes);
    // Enter on the list chooses the lot instead of moving on; the window sees the keys first.
    if (auto* enter = findChild<EnterMovesOn*>()) enter->leaveTo(gridLotes);
    // Only the grid is filtered. From the other widgets a key gets to keyPressEvent when the
    // widget that has the focus ignores it.
    gridLotes->installEventFilter(this);

    connect(B_Ok, &QPushButton::clicked, this, guard([this] { B_OkClick(); }));
    // Takes away the direct link from the button to close(), so that a click has one effect,
    // B_SairClick with its reject(). Left in place, the same click would run both.
    disconnect(B_Sair, &QPushButton::clicked, this, &QWidget::close);
    connect(B_Sair, &QPushButton::clicked, this, guard([this] { B_SairClick(); }));
    // Goes through the button instead of calling B_OkClick, so a disabled B_Ok stops the double
    // click as well: click() does nothing on a disabled button.
    connect(gridLotes, &QAbstractItemView::doubleClicked, this, guard([this] { B_Ok->click(); }));
}

// Return and the keypad's Enter are different key codes in Qt, hence the two tests. The result is
// true for Enter and Esc even when the button is disabled: the key is then swallowed, and the base
// class gets no chance to close the window by its own rule. Other keys, F11 and F12 among them,
// give false and go on to the base class.
bool TF_PontoControlePesquisaLote::FormKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (B_Ok->isEnabled()) B_Ok->click();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        if (B_Sair->isEnabled()) B_Sair->click();
        return true;
    }
    return false;
}

// The type is tested before the cast, since only a KeyPress event is certain to be a QKeyEvent.
// Returning true keeps the key from the grid. `watched` is not looked at, so installing this
// filter on a further widget gives that widget the same Enter and Esc.
bool TF_PontoControlePesquisaLote::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
    return TCF_Single_Form7::eventFilter(watched, event);
}

void TF_PontoControlePesquisaLote::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event)) TCF_Single_Form7::keyPressEvent(event);
}

void TF_PontoControlePesquisaLote::B_OkClick() { accept(); }

void TF_PontoControlePesquisaLote::B_SairClick() { reject(); }

// Oracle's SUBSTR(x, 0, n) is SUBSTR(x, 1, n) here, and its DECODEs over mixed types are
// the CASE and COALESCE they stand for.
QStringList TF_PontoControlePesquisaLote::SqlPesquisaLote() {
    // One row per lot of the date. Head counts add up the pen quantities of the order's receipt
    // items that belong to this lot: items of 12 and 8 give 20. Slaughtered heads are counted
    // under the same DATA_ABATE. The destination joins are outer, so a lot without a destination
    // stays in the list, whereas a company without a PARAMETROS row yields no lots.
    // IMPRIMIR_ETIQUETA_COURO is 0 when the company's flag is 0 or null, and otherwise the order's
    // flag. The text is split into lines because the query takes a QStringList.
    return QString::fromUtf8(R"SQL(SELECT TMP.ID_LOTE_ABATE, TMP.SEQUENCIA_LOTE, TMP.NUMERO_LOTE, TMP.RASTREADO, TMP.DESCRICAO_RASTREADO,
       TMP.CURRAL, TMP.QUANTIDADE_CABECAS, TMP.QUANTIDADE_CABECAS_ABATIDAS, TMP.ID_ORDEM_COMPRA_GADO, TMP.PECUARISTA,
       TMP.PROCEDENCIA, TMP.PROPRIEDADE_RURAL, TMP.SIGLA_DESTINO SIGLA_DESTINO,
       TMP.DESTINO_UTILIZA_CRONOLOGIA DESTINO_UTILIZA_CRONOLOGIA,
       TMP.FORMA_CLASSIFICACAO_CRONOLOGIA FORMA_CLASSIFICACAO_CRONOLOGIA, TMP.QUANTIDADE_ESPECIE, TMP.ESPECIE,
       TMP.ID_DESTINO_ABATE_REBAIXADO, TMP.EXIGENCIA_CRONOLOGIA EXIGENCIA_CRONOLOGIA,
       TMP.MES_MININO_CRONOLOGIA MES_MININO_CRONOLOGIA, TMP.MES_MAXIMO_CRONOLOGIA MES_MAXIMO_CRONOLOGIA,
       TMP.MOTIVO_DESCLASS_CRONOLOGIA MOTIVO_DESCLASS_CRONOLOGIA,
       NVL(D.SIGLA, TMP.SIGLA_DESTINO) SIGLA_DESTINO_REBAIXADA, NVL(TMP.QTDE_MACHO, 0) QTDE_MACHO,
       NVL(TMP.QTDE_FEMEA, 0) QTDE_FEMEA, TMP.IMPRIMIR_ETIQUETA_COURO
  FROM (SELECT /*PRG #8447*/ L.ID_LOTE_ABATE, L.SEQUENCIA SEQUENCIA_LOTE, L.NUMERO_LOTE, L.RASTREADO,
               CASE WHEN L.RASTREADO = 1 THEN 'RASTR.' END DESCRICAO_RASTREADO,
               SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_CURRAIS(L.ID_LOTE_ABATE), 1, 40) CURRAL,
               (SELECT SUM((SELECT SUM(LC.QUANTIDADE) FROM ZORVE_PEC.LOTE_ABATE_CURRAL LC
                             WHERE LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                               AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
                  FROM ZORVE_PEC.ITEM_RECEBIMENTO_GADO IR, ZORVE_PEC.RECEBIMENTO_GADO RE
                 WHERE IR.ID_RECEBIMENTO_GADO = RE.ID_RECEBIMENTO_GADO
                   AND RE.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE_CABECAS,
               (SELECT SUM((SELECT SUM(LC.QUANTIDADE) FROM ZORVE_PEC.LOTE_ABATE_CURRAL LC
                             WHERE LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                               AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
                  FROM ZORVE_PEC.ITEM_RECEBIMENTO_GADO IR, ZORVE_PEC.RECEBIMENTO_GADO RE, ZORVE_PEC.ESPECIE_GADO E
                 WHERE IR.ID_RECEBIMENTO_GADO = RE.ID_RECEBIMENTO_GADO AND E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO
                   AND RE.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND E.SEXO = 'M') QTDE_MACHO,
               (SELECT SUM((SELECT SUM(LC.QUANTIDADE) FROM ZORVE_PEC.LOTE_ABATE_CURRAL LC
                             WHERE LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                               AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
                  FROM ZORVE_PEC.ITEM_RECEBIMENTO_GADO IR, ZORVE_PEC.RECEBIMENTO_GADO RE, ZORVE_PEC.ESPECIE_GADO E
                 WHERE IR.ID_RECEBIMENTO_GADO = RE.ID_RECEBIMENTO_GADO AND E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO
                   AND RE.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND E.SEXO = 'F') QTDE_FEMEA,
               (SELECT COUNT(RA.SEQUENCIA_ABATE) FROM ZORVE_PEC.REGISTRO_ABATE RA
                 WHERE RA.DATA_ABATE = :DATA_ABATE AND RA.ID_LOTE_ABATE = L.ID_LOTE_ABATE) QUANTIDADE_CABECAS_ABATIDAS,
               L.ID_ORDEM_COMPRA_GADO,
               COALESCE(SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 1, 200),
                        CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN A.NOME END,
                        SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 1, 200),
                        CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN A.NOME END) PECUARISTA,
               COALESCE(SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE), 1, 200),
                        SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_PROPRIEDADE_RURAL(O.ID_ORDEM_COMPRA_GADO), 1, 200)) PROCEDENCIA,
               PR.DESCRICAO PROPRIEDADE_RURAL, DL.SIGLA SIGLA_DESTINO, DL.UTILIZA_CRONOLOGIA DESTINO_UTILIZA_CRONOLOGIA,
               DL.FORMA_CLASSIFICACAO_CRONOLOGIA,
               (SELECT COUNT(DISTINCT IR.ID_ESPECIE_GADO)
                  FROM ZORVE_PEC.ITEM_RECEBIMENTO_GADO IR, ZORVE_PEC.RECEBIMENTO_GADO RE, ZORVE_PEC.LOTE_ABATE_CURRAL LC
                 WHERE IR.ID_RECEBIMENTO_GADO = RE.ID_RECEBIMENTO_GADO AND RE.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                   AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                   AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE) QUANTIDADE_ESPECIE,
               SUBSTR(ZORVE_PEC.PKG_ESPECIE_GADO_ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE), 1, 200) ESPECIE,
               (ZORVE_PEC.PKG_HISTORICO_ANOMALIA_DIA_RETORNA_PROXIMA_PROCEDENCIA(0, 0, L.ID_LOTE_ABATE)) ID_DESTINO_ABATE_REBAIXADO,
               L.SEQUENCIA, DL.EXIGENCIA_CRONOLOGIA, DL.MES_MININO_CRONOLOGIA, DL.MES_MAXIMO_CRONOLOGIA,
               DL.MOTIVO_DESCLASS_CRONOLOGIA,
               CASE WHEN NVL(P.IMPRIMIR_ETIQUETA_COURO_P1, 0) = 0 THEN 0 ELSE NVL(O.IMPRIMIR_ETIQUETA_COURO, 0) END
                 IMPRIMIR_ETIQUETA_COURO
          FROM ZORVE_PEC.LOTE_ABATE L
          JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
          JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
          LEFT JOIN ZORVE_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
          LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
          LEFT JOIN ZORVE_PEC.DESTINO_ABATE DL ON DL.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE
         WHERE L.DATA = :DATA_ABATE
           AND O.CODIGO_EMPRESA = :EMPRESA) TMP
  LEFT JOIN ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = TMP.ID_DESTINO_ABATE_REBAIXADO
 ORDER BY TMP.SEQUENCIA, TMP.NUMERO_LOTE)SQL")
        .split(u'\n');
}
