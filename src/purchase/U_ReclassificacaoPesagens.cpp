/*
 * Lets the user correct the species, grading and quality of the carcass weighings of one slaughter
 * lot, and close that lot. Showing the window loads the weighings and their lookup lists, and each
 * accepted cell is posted to Q_Pesagens. Confirming walks those rows and writes them to the tables
 * in one transaction, followed by the lot's routines, then reloads. Closing the lot runs its
 * routines without writing the rows first. Q_Pesagens is the state shared by these steps: it feeds
 * the grid, the mandatory checks, the company code and the figures of dead animals.
 */
#include "purchase/U_ReclassificacaoPesagens.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/Transacao.h"
#include "purchase/U_GeraPesagemCarcaca.h"
#include "purchase/U_LoteAbateQuantidadeMortos.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

// Turns a raw SQL literal into the list of lines that the db::Query constructor is given.
QStringList linhas(const QString& texto) { return texto.split(u'\n'); }

// The editable columns, their field and the message that refuses them empty; the B columns
// are checked only while shown.
struct Coluna {
    const char* campo;
    const char* mensagem;
    bool bandaB;
};
// The order of the entries is the order of the checks, so with several columns empty the first one
// listed is reported. The macro only marks the text; tr() translates it at the refusal, and finds
// it only while the context written here matches the class name.
const Coluna kObrigatorias[] = {
    {"ESPECIE_A", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Espécie é um campo obrigatório. Por favor, verifique!"), false},
    {"TIPIFICACAO_A", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Tipificação é um campo obrigatório. Por favor, verifique!"), false},
    {"QUALIDADE_A", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Qualidade é um campo obrigatório. Por favor, verifique!"), false},
    {"TIPIFICACAO_B", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Tipificação é campo obrigatório. Por favor, verifique!"), true},
    {"QUALIDADE_B", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Qualidade é um campo obrigatório. Por favor, verifique!"), true},
    {"CLASSIFICACAO", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens",
                                        "Classificação da Pesagem é um campo obrigatório. Por favor, verifique!"), false},
};

}  // namespace

// Q_Pesagens brings each editable id twice: under an alias such as TIPIFICACAO_B, which the grid
// edits, and under its ID_ name, which keeps the loaded value for Reclassifica to fall back on.
// The totals in M and C cover the whole lot and repeat on each row, so whichever row is current
// can supply them. Without a parameter row the counts of dead animals in M are 0, since a
// comparison with null does not match. SEQ is the slaughter sequence or, where there is none, the
// position by weighing id.
TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(qint64 idLoteAbate, int informarMortos, QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Pesagens(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7405*/
       COALESCE(RA.SEQUENCIA_ABATE, ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM)) AS SEQ,
       CP.ID_CARCACA_PESAGEM, CP.ID_LOTE_ABATE, CP.ID_ESPECIE_GADO, CP.ID_TIPIFICACAO_GADO, CP.ID_QUALIDADE_CARCACA,
       CP.ID_TIPIFICACAO_GADO_B, CP.ID_QUALIDADE_CARCACA_B, CP.ID_CLASSIFICACAO_PESAGEM,
       CP.ID_ESPECIE_GADO AS ESPECIE_A, CP.ID_TIPIFICACAO_GADO AS TIPIFICACAO_A, CP.ID_QUALIDADE_CARCACA AS QUALIDADE_A,
       CP.ID_TIPIFICACAO_GADO_B AS TIPIFICACAO_B, CP.ID_QUALIDADE_CARCACA_B AS QUALIDADE_B,
       CP.ID_CLASSIFICACAO_PESAGEM AS CLASSIFICACAO,
       CAST(CONCAT(E.ID_ESPECIE_GADO, '-', E.DESCRICAO) AS VARCHAR(80)) AS DESCRICAO_ESPECIE,
       CP.PESO1 AS PESO_A, CP.PESO2 AS PESO_B, CP.PESO1 + CP.PESO2 AS PESO_TOTAL,
       M.PESADAS AS "Pesadas", M.QUANTIDADE_MORTOS_VIAGEM, M.PESO_MORTOS_VIAGEM,
       M.QUANTIDADE_MORTOS_SEQUESTRO, M.PESO_MORTOS_SEQUESTRO, C.QUANTIDADE_MORTO,
       OC.CODIGO_EMPRESA, LA.DATA_ENCERRAMENTO, LA.ID_ORDEM_COMPRA_GADO
  FROM ZORVE_PEC.CARCACA_PESAGEM CP
 INNER JOIN ZORVE_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
 INNER JOIN ZORVE_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
 INNER JOIN ZORVE_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN ZORVE_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM
  LEFT JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
 CROSS JOIN LATERAL (
       SELECT COUNT(*) AS PESADAS,
              COUNT(CASE WHEN X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS THEN 1 END) AS QUANTIDADE_MORTOS_VIAGEM,
              COALESCE(SUM(CASE WHEN X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS THEN X.PESO1 + X.PESO2 END), 0)
                AS PESO_MORTOS_VIAGEM,
              COUNT(CASE WHEN X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO THEN 1 END) AS QUANTIDADE_MORTOS_SEQUESTRO,
              COALESCE(SUM(CASE WHEN X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO THEN X.PESO1 + X.PESO2 END), 0)
                AS PESO_MORTOS_SEQUESTRO
         FROM ZORVE_PEC.CARCACA_PESAGEM X
        WHERE X.ID_LOTE_ABATE = LA.ID_LOTE_ABATE) M
 CROSS JOIN LATERAL (
       SELECT COALESCE(SUM(LC.QUANTIDADE_MORTO), 0) AS QUANTIDADE_MORTO
         FROM ZORVE_PEC.LOTE_ABATE_CURRAL LC
        WHERE LC.ID_LOTE_ABATE = LA.ID_LOTE_ABATE) C
 WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
 ORDER BY SEQ, CP.ID_CARCACA_PESAGEM)SQL")), QStringLiteral("Q_Pesagens")),
      Q_Especie(Data_Base(), {QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO FROM ZORVE_PEC.ESPECIE_GADO WHERE ATIVO = 1 ORDER BY ID_ESPECIE_GADO")},
                QStringLiteral("Q_Especie")),
      Q_Tipificacao(Data_Base(), {QStringLiteral("SELECT ID_TIPIFICACAO_GADO, DESCRICAO FROM ZORVE_PEC.TIPIFICACAO_GADO WHERE ATIVO = 1 "
                                                 "ORDER BY ID_TIPIFICACAO_GADO")},
                    QStringLiteral("Q_Tipificacao")),
      Q_Qualidade(Data_Base(), {QStringLiteral("SELECT ID_QUALIDADE_CARCACA, DESCRICAO FROM ZORVE_PEC.QUALIDADE_CARCACA ORDER BY ID_QUALIDADE_CARCACA")},
                  QStringLiteral("Q_Qualidade")),
      Q_Classificacao(Data_Base(), {QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM, DESCRICAO FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM"),
                                    QStringLiteral(" WHERE ATIVO = 1 AND CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY ID_CLASSIFICACAO_PESAGEM")},
                      QStringLiteral("Q_Classificacao")),
      Q_Reclassifica(Data_Base(), linhas(QStringLiteral(R"SQL(UPDATE /*PRG# 7405*/ ZORVE_PEC.CARCACA_PESAGEM
   SET ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA,
       ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO = :ID_ESPECIE_GADO,
       ID_TIPIFICACAO_GADO_B = :ID_TIPIFICACAO_GADO_B, ID_QUALIDADE_CARCACA_B = :ID_QUALIDADE_CARCACA_B, MODIFICADO = 1
 WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM)SQL")), QStringLiteral("Q_Reclassifica")),
      Q_AtualizaRegistro(Data_Base(), linhas(QStringLiteral(R"SQL(UPDATE /*PRG# 7405*/ ZORVE_PEC.REGISTRO_ABATE
   SET ID_ESPECIE = :ID_ESPECIE, ID_QUALIDADE = :ID_QUALIDADE, ID_QUALIDADE_B = :ID_QUALIDADE_B,
       ID_TIPIFICACAO = :ID_TIPIFICACAO, ID_TIPIFICACAO_B = :ID_TIPIFICACAO_B
 WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM)SQL")), QStringLiteral("Q_AtualizaRegistro")),
      Q_ClassifPesagem(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7405*/ ID_CLASSIFICACAO_PESAGEM
  FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ATIVO = 1
   AND :PESO_TOTAL BETWEEN PESO_INICIAL AND PESO_FINAL
 ORDER BY ID_CLASSIFICACAO_PESAGEM)SQL")), QStringLiteral("Q_ClassifPesagem")),
      idLoteAbate_(idLoteAbate),
      informarMortos_(informarMortos) {
    setObjectName(QStringLiteral("F_ReclassificacaoPesagens"));
    setWindowTitle(tr("Reclassificação Pesagens"));
    B_Confirma = addToolButton(QStringLiteral("B_Confirma"), tr("&Confirmar Alterações"), tr("Confirmar Alterações"));
    B_Confirma->setFixedWidth(140);
    btnEncerrarLote = addToolButton(QStringLiteral("btnEncerrarLote"), tr("&Encerrar Lote"), tr("Encerrar Lote"));
    btnEncerrarLote->setFixedWidth(100);

    // The grid columns look up their descriptions through these sources; Tipificação and Qualidade
    // each serve both the A and the B column.
    for (auto [lista, fonte] : {std::pair{&Q_Especie, &DS_Especie}, std::pair{&Q_Tipificacao, &DS_Tipificacao},
                                std::pair{&Q_Qualidade, &DS_Qualidade}, std::pair{&Q_Classificacao, &DS_Classificacao}})
        fonte->setDataset(lista);
    DS_Pesagens.setDataset(&Q_Pesagens);
    // The first hook sets the closing button after each load. The second puts each post through
    // the mandatory checks, whether it comes from a cell or from the confirmation.
    Q_Pesagens.afterOpen = [this](db::Dataset&) { Q_PesagensAfterOpen(); };
    Q_Pesagens.beforePost = [this](db::Dataset&) { Q_PesagensBeforePost(); };

    GroupBox1 = new QGroupBox(tr("Pesagens"), ClientArea);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    CXG_Pesagens = new DBGrid(GroupBox1);
    CXG_Pesagens->setObjectName(QStringLiteral("CXG_Pesagens"));
    CXG_Pesagens->setDataSource(&DS_Pesagens);
    // Stays hidden until ConfirmaReclassificacao reaches the lot's routines.
    pnlmensagem = new QLabel(tr("... Aguarde atualizando registros para precificação do lote"), GroupBox1);
    pnlmensagem->setObjectName(QStringLiteral("pnlmensagem"));
    pnlmensagem->hide();
    auto* caixa = new QVBoxLayout(GroupBox1);
    caixa->addWidget(pnlmensagem);
    caixa->addWidget(CXG_Pesagens);
    (new QVBoxLayout(ClientArea))->addWidget(GroupBox1);

    // A column without a list is read-only. The others hold an id and show the DESCRICAO of the
    // list row whose chave equals it.
    const struct {
        const char* campo;
        const char* titulo;
        db::DataSource* lista;
        const char* chave;
    } colunas[] = {
        {"SEQ", QT_TR_NOOP("Seq."), nullptr, nullptr},
        {"ESPECIE_A", QT_TR_NOOP("Espécie"), &DS_Especie, "ID_ESPECIE_GADO"},
        {"TIPIFICACAO_A", QT_TR_NOOP("Tipificação"), &DS_Tipificacao, "ID_TIPIFICACAO_GADO"},
        {"QUALIDADE_A", QT_TR_NOOP("Qualidade"), &DS_Qualidade, "ID_QUALIDADE_CARCACA"},
        {"TIPIFICACAO_B", QT_TR_NOOP("Tipificação"), &DS_Tipificacao, "ID_TIPIFICACAO_GADO"},
        {"QUALIDADE_B", QT_TR_NOOP("Qualidade"), &DS_Qualidade, "ID_QUALIDADE_CARCACA"},
        {"PESO_A", QT_TR_NOOP("Peso Banda A"), nullptr, nullptr},
        {"PESO_B", QT_TR_NOOP("Peso Banda B"), nullptr, nullptr},
        {"PESO_TOTAL", QT_TR_NOOP("Peso Total"), nullptr, nullptr},
        {"CLASSIFICACAO", QT_TR_NOOP("Classificação Pesagem"), &DS_Classificacao, "ID_CLASSIFICACAO_PESAGEM"},
    };
    for (const auto& c : colunas) {
        GridColumn& coluna = CXG_Pesagens->addColumn(QLatin1String(c.campo), tr(c.titulo));
        if (!c.lista) {
            coluna.setReadOnly(true);
            continue;
        }
        coluna.setLookup(c.lista, QLatin1String(c.chave), QStringLiteral("DESCRICAO"));
        // Posting as soon as a value is accepted runs Q_PesagensBeforePost at once, so an empty
        // mandatory column is refused while the user is still on that row.
        coluna.setOnAccepted([this] { Q_Pesagens.post(); });
    }
    for (const char* campo : {"PESO_A", "PESO_B", "PESO_TOTAL"})
        CXG_Pesagens->columnByField(QLatin1String(campo))->setDisplayFormat(QStringLiteral("##,###,##0.00"));

    connect(B_Confirma, &QPushButton::clicked, this, guard([this] { B_ConfirmaClick(); }));
    connect(btnEncerrarLote, &QPushButton::clicked, this, guard([this] { btnEncerrarLoteClick(); }));
    resize(980, 520);
}

void TF_ReclassificacaoPesagens::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Loading again then would throw away the user's edits, so only a show made by the
    // program loads the data.
    if (!event->spontaneous()) guard([this] { FormShow(); })();
}

// The B columns are set before the load because BandaB(), which the post check and the save rely
// on, reads their visibility.
void TF_ReclassificacaoPesagens::FormShow() {
    ConfiguraBandaB();
    AbrePesagens();
}

// The visibility of the column is itself the setting; no separate flag exists. Hiding
// TIPIFICACAO_B for another reason would also switch off the checks on the B columns and the
// saving of their edits.
bool TF_ReclassificacaoPesagens::BandaB() const {
    return CXG_Pesagens->columnByField(QStringLiteral("TIPIFICACAO_B"))->visible();
}

// Runs before Q_Pesagens is open, so the company comes from EmpresaAtual() and not from the
// weighings. Both columns are shown when the parameter is 1 and hidden for another value.
void TF_ReclassificacaoPesagens::ConfiguraBandaB() {
    const bool banda = db::decimalOf(PesquisaValor(QStringLiteral("ZORVE_PEC.PARAMETROS"),
                                                   QStringLiteral("UTILIZA_DESCLASSIFICACAO_BANDA"),
                                                   QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual()))
                           .toInt64() == 1;
    for (const char* campo : {"TIPIFICACAO_B", "QUALIDADE_B"}) CXG_Pesagens->columnByField(QLatin1String(campo))->setVisible(banda);
}

// Reads the current row, and which row that is does not matter: the query is limited to one lot,
// which belongs to one order and so to one company.
QVariant TF_ReclassificacaoPesagens::CodigoEmpresa() const { return Q_Pesagens.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(); }

// Serves the first load and the reload after a confirmation. Pending edits are cancelled before
// the close, so whatever was not written is gone afterwards.
void TF_ReclassificacaoPesagens::AbrePesagens() {
    for (db::Query* q : {&Q_Pesagens, &Q_Especie, &Q_Tipificacao, &Q_Qualidade, &Q_Classificacao}) {
        if (q->updatesPending()) q->cancelUpdates();
        q->close();
    }
    Q_Pesagens.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(idLoteAbate_);
    // Q_Classificacao is left out of this group because its parameter is the company, which is
    // known only once the weighings are open.
    db::Query::openTogether({&Q_Pesagens, &Q_Especie, &Q_Tipificacao, &Q_Qualidade});
    // A lot without weighings has no row to give the company, so 0 is passed instead.
    Q_Classificacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_Pesagens.isEmpty() ? QVariant(0) : CodigoEmpresa());
    Q_Classificacao.open();
    // The grid starts ready for editing; an empty lot has no row to edit and is left as it is.
    if (!Q_Pesagens.isEmpty()) Q_Pesagens.edit();
}

void TF_ReclassificacaoPesagens::Q_PesagensAfterOpen() {
    // The closing date belongs to the lot and is the same on each row. A lot without weighings
    // gives no date to test, so the button stays enabled for it.
    btnEncerrarLote->setEnabled(Q_Pesagens.isEmpty() || Q_Pesagens.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull());
}

// An editable column left empty is refused with its own message.
void TF_ReclassificacaoPesagens::Q_PesagensBeforePost() {
    for (const Coluna& c : kObrigatorias) {
        // Hidden B columns cannot be filled in by the user, so an empty value there must not block
        // the post.
        if (c.bandaB && !BandaB()) continue;
        const db::Field& f = Q_Pesagens.fieldByName(QLatin1String(c.campo));
        if (f.isNull() || f.asString().isEmpty()) {
            Dialogs::error(tr(c.mensagem));
            // The exception stops the post and whatever asked for it. When that is
            // ConfirmaReclassificacao, it ends before its transaction begins and nothing has been
            // written.
            throw Abort();
        }
    }
}

void TF_ReclassificacaoPesagens::closeEvent(QCloseEvent* event) {
    if (Q_Pesagens.isEditing() && Q_Pesagens.modified() &&
        Dialogs::confirm(tr("As alterações realizadas não serão salvas. Deseja realmente sair?")) != Dialogs::Button::Yes) {
        // Ignoring the event keeps the window open with the edits in place.
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

void TF_ReclassificacaoPesagens::B_ConfirmaClick() { ConfirmaReclassificacao(); }

// A failure rolls everything back and leaves the grid with the user's edits.
void TF_ReclassificacaoPesagens::ConfirmaReclassificacao() {
    // The row still being edited is posted first, so it passes the mandatory checks and the walk
    // below reads its final values.
    if (Q_Pesagens.isEditing()) Q_Pesagens.post();
    // Detaches the grid while the walk moves through the rows, so it does not follow each step.
    Q_Pesagens.disableControls();
    {
        // Runs when the block is left, by an exception too, so the grid is attached again and the
        // message hidden before the reload or before the error goes on to the caller.
        const auto fim = qScopeGuard([this] {
            Q_Pesagens.enableControls();
            pnlmensagem->hide();
        });
        EmUmaTransacao([this] {
            // One weighing that fails ends the walk by its exception, and the rows written before
            // it are rolled back with it.
            for (Q_Pesagens.first(); !Q_Pesagens.eof(); Q_Pesagens.next()) Reclassifica();
            pnlmensagem->show();
            // The routines come after the walk because they have to work on the values it has just
            // written.
            BlocoDoLote({"ZORVE_PEC.PKG_CARCACA_PESAGEM_ATUALIZA_BONUS_TIPIFICACAO", "ZORVE_PEC.PKG_LOTE_ABATE_LIBERAR_PESAGEM",
                         "ZORVE_PEC.PKG_LOTE_ABATE_ENCERRAR_PESAGEM"});
        });
    }
    // Reached only when the transaction succeeded. The reload shows the classes actually stored,
    // which Reclassifica looks up by weight and which can differ from the one picked in the
    // CLASSIFICACAO column.
    AbrePesagens();
    Dialogs::information(tr("Carcaças Abatidas atualizadas com Sucesso!"));
}

// The current weighing and its slaughter record take the edited values and the class of
// its species, company and total weight, in replication mode.
void TF_ReclassificacaoPesagens::Reclassifica() {
    // Reads a field of the row on which the caller's walk stands.
    auto campo = [this](const char* nome) { return Q_Pesagens.fieldByName(QLatin1String(nome)).value(); };
    Q_ClassifPesagem.close();
    Q_ClassifPesagem.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(campo("ESPECIE_A"));
    Q_ClassifPesagem.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
    Q_ClassifPesagem.paramByName(QStringLiteral("PESO_TOTAL")).setValue(campo("PESO_TOTAL"));
    Q_ClassifPesagem.open();
    // A weight outside the active ranges of its species and company has no class to store. The
    // exception names the species, the weight and the company, and undoes the whole confirmation,
    // not just this row.
    if (Q_ClassifPesagem.isEmpty()) {
        const QString especie = PesquisaValor(QStringLiteral("ZORVE_PEC.ESPECIE_GADO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID_ESPECIE_GADO"), campo("ESPECIE_A"))
                                    .toString();
        throw std::runtime_error(ClassificacaoNaoLocalizada(especie, Q_Pesagens.fieldByName(QStringLiteral("PESO_TOTAL")).asDecimal(),
                                                            Q_Pesagens.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString())
                                     .toStdString());
    }
    const bool banda = BandaB();
    // With the B columns hidden, the values loaded under the ID_ names are written back, so the
    // update leaves the stored B data as it was loaded.
    const QVariant tipificacaoB = campo(banda ? "TIPIFICACAO_B" : "ID_TIPIFICACAO_GADO_B");
    const QVariant qualidadeB = campo(banda ? "QUALIDADE_B" : "ID_QUALIDADE_CARCACA_B");
    const QVariant id = campo("ID_CARCACA_PESAGEM");
    auto p = [](db::Query& q, const char* nome, const QVariant& v) { q.paramByName(QLatin1String(nome)).setValue(v); };
    // Both limits of a range are inclusive and the first row has the lowest id. With class 1 for 0
    // to 200 and class 2 for 200 to 300, a total of 200 matches both and class 1 is stored.
    p(Q_Reclassifica, "ID_CLASSIFICACAO_PESAGEM", Q_ClassifPesagem.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).value());
    p(Q_Reclassifica, "ID_QUALIDADE_CARCACA", campo("QUALIDADE_A"));
    p(Q_Reclassifica, "ID_TIPIFICACAO_GADO", campo("TIPIFICACAO_A"));
    p(Q_Reclassifica, "ID_ESPECIE_GADO", campo("ESPECIE_A"));
    p(Q_Reclassifica, "ID_TIPIFICACAO_GADO_B", tipificacaoB);
    p(Q_Reclassifica, "ID_QUALIDADE_CARCACA_B", qualidadeB);
    p(Q_Reclassifica, "ID_CARCACA_PESAGEM", id);
    // The slaughter record names its columns differently and receives no class. A weighing without
    // such a record simply matches no row in this update.
    p(Q_AtualizaRegistro, "ID_ESPECIE", campo("ESPECIE_A"));
    p(Q_AtualizaRegistro, "ID_QUALIDADE", campo("QUALIDADE_A"));
    p(Q_AtualizaRegistro, "ID_QUALIDADE_B", qualidadeB);
    p(Q_AtualizaRegistro, "ID_TIPIFICACAO", campo("TIPIFICACAO_A"));
    p(Q_AtualizaRegistro, "ID_TIPIFICACAO_B", tipificacaoB);
    p(Q_AtualizaRegistro, "ID_CARCACA_PESAGEM", id);
    // Both statements are built before the mode is switched on, so once liga has run only the two
    // updates stand between it and desliga.
    db::Query liga(Data_Base(), {QStringLiteral("SELECT ZORVE.PKG_RPL_ENABLE_REPLICATION_MODE()")});
    db::Query desliga(Data_Base(), {QStringLiteral("SELECT ZORVE.PKG_RPL_DISABLE_REPLICATION_MODE()")});
    liga.execSql();
    try {
        Q_Reclassifica.execSql();
        Q_AtualizaRegistro.execSql();
    } catch (...) {
        desliga.execSql();
        throw;
    }
    desliga.execSql();
}

// The lot's routines, in this order, for the lot and the weighings' company.
void TF_ReclassificacaoPesagens::BlocoDoLote(std::initializer_list<const char*> rotinas) {
    for (const char* rotina : rotinas) {
        // A routine name cannot be bound as a parameter, so it is placed in the text; it comes
        // from the literals in the two callers. The lot and the company are bound.
        db::Query q(Data_Base(), {QStringLiteral("SELECT %1(:P_ID_LOTE_ABATE, :P_CODIGO_EMPRESA)").arg(QLatin1String(rotina))});
        q.paramByName(QStringLiteral("P_ID_LOTE_ABATE")).setAsInteger(idLoteAbate_);
        q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setValue(CodigoEmpresa());
        q.execSql();
    }
}

// Confirmation, the test for a lot already closed and the dialog of dead animals come before the
// transaction, so stopping at one of them runs none of the lot's routines.
void TF_ReclassificacaoPesagens::btnEncerrarLoteClick() {
    if (Dialogs::confirm(tr("Deseja Encerrar o Lote?")) != Dialogs::Button::Yes) return;
    // Repeats with a message the condition that Q_PesagensAfterOpen uses to disable the button.
    if (!Q_Pesagens.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull()) {
        Dialogs::warning(tr("Atenção!\nEste Lote já foi encerrado."), tr("Atenção"));
        throw Abort();
    }
    // The dialog opens only when the window was created with informarMortos equal to 1. If it is
    // not confirmed, the lot stays open and so does this window.
    if (informarMortos_ == 1 && !ConfirmaMortos()) return;
    EmUmaTransacao([this] {
        // Unlike the confirmation, this neither rewrites the weighings nor calls the
        // LIBERAR_PESAGEM routine.
        BlocoDoLote({"ZORVE_PEC.PKG_CARCACA_PESAGEM_ATUALIZA_BONUS_TIPIFICACAO", "ZORVE_PEC.PKG_LOTE_ABATE_ENCERRAR_PESAGEM"});
    });
    // Leaving the edit state keeps closeEvent from asking about unsaved changes when close()
    // follows.
    if (Q_Pesagens.isEditing()) Q_Pesagens.cancel();
    close();
}

// The dead animals of the lot, filled from the weighings, saved by their own dialog.
bool TF_ReclassificacaoPesagens::ConfirmaMortos() {
    // The dialog lives only within this method, so its answer is read before the return destroys
    // it.
    const auto mortos = std::make_unique<TF_LoteAbateQuantidadeMortos>();
    mortos->AbreLote(idLoteAbate_);
    db::Query& m = mortos->Q_Mortos;
    auto daPesagem = [this](const char* nome) { return Q_Pesagens.fieldByName(QLatin1String(nome)).value(); };
    // Adds two fields of the current weighing row as Decimal, with no detour through floating
    // point.
    auto soma = [this](const char* a, const char* b) {
        return QVariant::fromValue(Q_Pesagens.fieldByName(QLatin1String(a)).asDecimal() + Q_Pesagens.fieldByName(QLatin1String(b)).asDecimal());
    };
    m.edit();
    // This count is QUANTIDADE_MORTO, summed from the lot's LOTE_ABATE_CURRAL rows, while the
    // weights and the SEQUESTRO count come from the weighings themselves.
    m.fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).setValue(daPesagem("QUANTIDADE_MORTO"));
    m.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).setValue(daPesagem("QUANTIDADE_MORTOS_SEQUESTRO"));
    // Built from the same two fields as the counts above, so the total agrees with them: 3 and 2
    // give 5.
    m.fieldByName(QStringLiteral("TOTAL_MORTOS")).setValue(soma("QUANTIDADE_MORTO", "QUANTIDADE_MORTOS_SEQUESTRO"));
    m.fieldByName(QStringLiteral("PESO_MORTOS_VIAGEM")).setValue(daPesagem("PESO_MORTOS_VIAGEM"));
    m.fieldByName(QStringLiteral("PESO_MORTOS_SEQUESTRO")).setValue(daPesagem("PESO_MORTOS_SEQUESTRO"));
    m.fieldByName(QStringLiteral("PESO_TOTAL_MORTOS")).setValue(soma("PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO"));
    m.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(daPesagem("CODIGO_EMPRESA"));
    m.fieldByName(QStringLiteral("QTDE_PESADAS")).setValue(daPesagem("Pesadas"));
    mortos->AlteraRegistro(m);
    // False makes btnEncerrarLoteClick return without closing the lot.
    return mortos->vConfirmado;
}
