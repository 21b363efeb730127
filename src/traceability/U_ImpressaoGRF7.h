/*
 * Holds the package dialog together with the queries it lives on. Q_Grf and Q_Layout fill the two
 * pages, Q_ExpGRF tells which packages to tick, and Q_GrfItem lists the files for the sending
 * dialog, which reaches it through this class and so needs it public. Keys 99 and 1 of
 * ZORVE.CLAUSULA_IN carry the choice of layouts and packages into these queries.
 */
#pragma once
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "traceability/C_Single_Form.h"
#include "traceability/U_Global_Library.h"

class DBGrid;
class QTabWidget;

// Sends the graphics of label layouts to the printer: lists the GRF packages, ticks those
// the layouts in IN-list key 99 use, and opens the file list of the ticked ones
// (TF_ImpressaoGRF7_Enviar). The ticks and the files' statuses live in the queries only.
class TF_ImpressaoGRF7 : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_ImpressaoGRF7(QWidget* parent = nullptr);

    QPushButton* btnConfirmar;
    QPushButton* btnPorta;
    QTabWidget* PageControl1;
    QWidget* tabPacotes;
    QWidget* tabLayoutsUtilizados;
    DBGrid* grdGRF;
    DBGrid* cxGridLayout;
    QPushButton* b_InverterSelecao;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_SelecionarTodos;
    QAction* Sair2;

    // The constant 0 gives each package an unticked mark that exists only in the result set.
    // MarcaPacotesDosLayouts relies on this ORDER BY.
    db::Query Q_Grf{DBXConnection(), {QStringLiteral("SELECT 0 SELECIONADO,"), QStringLiteral("P.*"),
                                      QStringLiteral("FROM ZORVE_PCP.PACOTE_GRF P"), QStringLiteral("ORDER BY P.ID_PACOTE_GRF")}};
    db::Query Q_Layout{DBXConnection(),
                       {QStringLiteral("SELECT LE.ID_LAYOUT_EXP"), QStringLiteral(",LE.DESCRICAO"), QStringLiteral("FROM ZORVE_VEN.LAYOUT_EXP LE"),
                        QStringLiteral("WHERE LE.ID_LAYOUT_EXP IN (SELECT NUMERO FROM ZORVE.CLAUSULA_IN WHERE CHAVE = 99)"),
                        QStringLiteral("ORDER BY LE.ID_LAYOUT_EXP ASC")}};
    // Must stay sorted like Q_Grf, since the two are walked side by side.
    db::Query Q_ExpGRF{DBXConnection(),
                       {QStringLiteral("SELECT"), QStringLiteral("EXG.ID_PACOTE_GRF"), QStringLiteral("FROM ZORVE_VEN.LAYOUT_EXP_GRF EXG"),
                        QStringLiteral("WHERE EXG.ID_LAYOUT_EXP IN (SELECT NUMERO FROM ZORVE.CLAUSULA_IN WHERE CHAVE = 99)"),
                        QStringLiteral("ORDER BY EXG.ID_PACOTE_GRF")}};
    // Files come already ticked (1), and lpad makes status a blank text of 254 characters, to be
    // replaced by the sending result. The join leaves out packages without files.
    db::Query Q_GrfItem{DBXConnection(),
                        {QStringLiteral("SELECT 1 SELECIONADO, G.ID_ARQUIVOS_GRF, g.nome_arquivo, lpad(' ', 254) status"),
                         QStringLiteral(",P.DESCRICAO DESCRICAO_PACOTE"), QStringLiteral("FROM ZORVE_PCP.ARQUIVOS_GRF G"),
                         QStringLiteral(",ZORVE_PCP.PACOTE_GRF   P"), QStringLiteral("WHERE P.ID_PACOTE_GRF = G.ID_PACOTE_GRF"),
                         QStringLiteral("AND G.ID_PACOTE_GRF  IN (SELECT NUMERO"), QStringLiteral("FROM ZORVE.CLAUSULA_IN"),
                         QStringLiteral("WHERE CHAVE = 1)"), QStringLiteral("ORDER BY P.ID_PACOTE_GRF")}};
    // Declared after the queries they point to, so they are built after them and destroyed before
    // them.
    db::DataSource DS_Grf{&Q_Grf};
    db::DataSource DS_Layout{&Q_Layout};
    db::DataSource DS_GrfItem{&Q_GrfItem};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnConfirmarClick();
    void btnPortaClick();
    void B_SairClick();
    void b_SelecionarTodosClick() { MarcaTodos(1); }
    void b_DesmarcarTodosClick() { MarcaTodos(0); }
    void b_InverterSelecaoClick() { InverteSelecao(); }
    void InverteSelecao();
    void MarcaTodos(int marca);
    // Needs Q_Grf open; it opens Q_ExpGRF itself.
    void MarcaPacotesDosLayouts();
};
