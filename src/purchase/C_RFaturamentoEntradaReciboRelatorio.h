#pragma once
#include "platform/report/Report.h"

// The layout of the receipt in two copies on one A4 page: the company header, the
// declaration with the amount and the producer's data. No behaviour of its own.
class TCF_RFaturamentoEntradaReciboRelatorio {
public:
    TCF_RFaturamentoEntradaReciboRelatorio();
    virtual ~TCF_RFaturamentoEntradaReciboRelatorio() = default;
    TCF_RFaturamentoEntradaReciboRelatorio(const TCF_RFaturamentoEntradaReciboRelatorio&) = delete;
    TCF_RFaturamentoEntradaReciboRelatorio& operator=(const TCF_RFaturamentoEntradaReciboRelatorio&) = delete;

    report::Report QuickRep;
    report::Band* QRBand1;  // header
    report::Band* QRBand2;  // declaration
    report::Band* QRBand3;  // place, date and signature
    report::Image* QRImage1;
    report::Label* QRLabelEmpresa;
    report::Label* QRLabelFilial;
    report::Label* QRLabelEndereco;
    report::Label* QRLabelInscricao;
    report::Label* QRLabelFone;
    report::Label* QRLabelCnpj;
    report::Label* QRLabelValor;
    report::Label* QRLabelVia;
    report::Label* QRLabelCopia;
    report::Label* QRLabelFirma;
    report::Label* QRLabelImportancia;
    report::Label* QRLabelExtenso;
    report::Label* QRLabelPecuarista;
    report::Label* QRLabelLocalData;
    report::Label* QRLabelNome;
    report::Label* QRLabelPropriedade;
    report::Label* QRLabelCidade;
    report::Label* QRLabelCpfCnpj;
};
