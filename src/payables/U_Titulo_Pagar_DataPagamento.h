#pragma once
#include "framework/C_Filter.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

class DateEdit;

// The payment receipt of the payable title list: the payment date asked by the receipts of
// one day's payments ("Informe a data"), the receipt's queries over the titles selected in
// the list (IN-list key 0) and the six receipt layouts. Created by the list at its create.
class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    DateEdit* data_pagamento;

    db::Query Q_Empresa_Report;
    db::Query Q_Firma;
    db::Query Q_Recibo;
    db::Query Q_HistoricoPagamento;
    db::Query Q_Recibo_layoutA;
    db::Query Q_FormaPagamento;
    db::Query Q_Pagamento;

    // Layouts B, C, D, A, E and F.
    report::Report ppReport1;
    report::Report ppReport2;
    report::Report ppReport3;
    report::Report ppReport4;
    report::Report ppReport5;
    report::Report ppRLayout_F;

    // The running total of the receipt being laid out (layouts C and D).
    Decimal v_valor_titulo;
    // "N": every query reads all payments of the selected titles.
    QString v_lista_valor_liquidado = QStringLiteral("N");
    // The configured layout ("LAYOUT_A" to "LAYOUT_F") the receipt is printed in.
    QString layout;

    // OK: an empty date is refused with its message and the focus on the date.
    void B_OKClick();
    // The report of a layout; layout A for any value that names none of the others.
    report::Report& RelatorioDoLayout(const QString& nome);
    // Reopens the company queries for a company.
    void AbreEmpresa(const QVariant& codigo_empresa);
    // The latest payment date of a title through paying settlement types; null when none.
    QDate UltimoPagamento(const QVariant& sequencial_titulo_pagar);
    // Reopens Q_Recibo for the receipt's date, then Q_Pagamento for its first payee: what
    // was paid to that payee (0 when Q_Recibo has no row).
    Decimal AbreRecibo();
    // Reopens Q_Recibo_layoutA.
    void AbreReciboLayoutA();

    // The receipt's date: the date typed in the dialog for layouts C and D when it lies
    // from 1 January 1970 to ten years from today; no date otherwise (the server's today).
    QVariant DataDoRecibo() const;

private:
    struct Rotulos;
    void MontaRecibo(report::Report& relatorio, char letra);
    void MontaLayoutA();
    void Q_ReciboBeforeOpen();
    void AbrePorFavorecido(db::Query& q);
    void PreencheRecibo(Rotulos& r);
    void PreencheHistoricoPagamento(Rotulos& r);
    void CarregaLogotipo();

    std::array<std::unique_ptr<Rotulos>, 5> rotulos_;
    QImage logotipo_;
    bool logotipoCarregado_ = false;
};
