#pragma once
#include "platform/db/Query.h"
#include "platform/report/DotMatrix.h"

#include <QDate>
#include <QString>

// The datasets a weighing packing list reads: the lot's header row, its weighings and the
// totals (the detail window's print datasets).
struct DadosRomaneioPesagem {
    db::Query& Q_PesagemCarcaca;
    db::Query& Q_Principal;
    db::Query& Q_TotalEspecie;
    db::Query& Q_Totalizacao;
    db::Query& Q_CalcTotalClassif;
    db::Query& Q_TotalTipificacao;
    db::Query& Q_TotalQualidade;
    db::Query& Q_TotalLayout_D;
};

// The packing list of a slaughter lot's carcass weighings on a dot-matrix page of 66 lines:
// the header, a line per weighing, totals per species and a summary. Prints on an open job
// of the printer; the caller opens and closes it.
class C_RomaneioPesagem {
public:
    C_RomaneioPesagem(report::DotMatrixPrinter& printer, const DadosRomaneioPesagem& dados);

    // What the caller sets before printing.
    qint64 id_lote_abate = 0;
    QDate data_abate;              // the order's slaughter date
    QString empresa;               // the company's legal name
    QString layout_pesagem_carcaca;  // "LAYOUT_A" to "LAYOUT_D", else the plain layout
    QString layout_romaneio;       // the romaneio layout, upper-case ("LAYOUT_I" numbers by slaughter sequence)
    // The first and last weighing printed; 0 as the last: up to the lot's last weighing.
    qint64 primeira_cabeca = 0;
    qint64 ultima_cabeca = 0;

    // The standard packing list, in the variant layout_pesagem_carcaca names.
    void ImprimeRomaneioPesagemLayout();
    // The same with the shorter header ("LAYOUT_K").
    void ImprimeRomaneioPesagemDetalhe();
    // Its own arrangement with column titles, arrobas per line and the lot's price per
    // arroba of each weight class ("LAYOUT_L").
    void ImprimeRomaneioPesagem();
    // The lot's romaneio that goes with the settlement e-mail: the standard list in the
    // variant layout_pesagem_carcaca names, with the header of "LAYOUT_L" (the company on
    // line 1 only in "LAYOUT_A"), the lines of "LAYOUT_K" and every count in whole heads.
    void ImprimeRomaneioPesagemLote();

private:
    void imprime(bool detalhe);
    void cabecalho(bool detalhe);
    void observacoes();
    void faixa();
    void linhaUmaColuna(bool detalhe);
    void meiaLinha();
    void totalPecas();
    void blocosPorEspecie(bool detalhe);
    void blocosLayoutB();
    void tabelaLayoutD();
    void resumo(bool detalhe);
    void linhaAnimais(const QString& formatoTotal);
    void abreTotais(db::Query& q, const QString& lote, qint64 especie);
    int especiesNaFaixa();

    void cabecalhoComData(bool comEmpresa);
    void linhaL();
    void classesComPreco(qint64 especie);
    void tabelasTipificacaoQualidade(qint64 especie, const QString& formatoPeso);

    void VerificaQuebraPagina();
    void imp(int coluna, const QString& texto) { printer_.print(linha_, coluna, texto); }
    void tracos() { imp(1, QString(layoutD() ? 80 : 74, u'-')); }
    bool layout(const char* nome) const { return layout_pesagem_carcaca == QLatin1String(nome); }
    bool layoutD() const { return layout("LAYOUT_D"); }
    QString dataAbate() const;
    QString horaAbate() const;

    report::DotMatrixPrinter& printer_;
    DadosRomaneioPesagem dados_;
    // The print state, reset at the start of each printout.
    int linha_ = 1;
    int coluna_ = 0;
    bool direita_ = false;
    int unicas_ = 0;
    // The lot's romaneio counts whole heads: no decimal in its counts.
    bool cabecasInteiras_ = false;
    const char* formatoCabecas() const { return cabecasInteiras_ ? "00000" : "00000.0"; }
    const char* formatoQuantidade() const { return cabecasInteiras_ ? "0000" : "0000.0"; }
};
