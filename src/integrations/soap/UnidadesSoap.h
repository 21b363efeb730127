#pragma once
#include "platform/soap/SoapClient.h"

#include <QString>

#include <vector>

// The smaller SOAP services pcorder registers at load, besides the postal-code and
// fiscal-document lookups of the framework. Each unit's registration runs once per process.
// Every call raises soap::SoapFault, soap::SoapError or net::HttpError when it fails.

// The freight payment service's transactions: WSTransacional in the service's own namespace
// (ZORVE_PAMCARD_NAMESPACE), document style without SOAPAction, its elements unqualified.
void RegistraWS_PamCard();
QString NamespacePamCard();

struct fieldTO {
    QString key;
    QString value;
};

class WSTransacional {
public:
    explicit WSTransacional(const QString& url, net::HttpOptions options = {});
    const soap::SoapClient& client() const { return client_; }

    // One transaction: the request's context and key/value fields; the answer's fields.
    // `fields` absent (nullptr) sends no "fields" element.
    std::vector<fieldTO> execute(const QString& context, const std::vector<fieldTO>* fields);

private:
    soap::SoapClient client_;
};

// The meat-cut reading service: LeitorCarnesWS in its own namespace (ZORVE_SAFETRACE_NAMESPACE).
void RegistraWSIntegracaoSafeTrace();
QString NamespaceSafeTrace();

class LeitorCarnesWS {
public:
    explicit LeitorCarnesWS(const QString& url, net::HttpOptions options = {});
    const soap::SoapClient& client() const { return client_; }
    QString xml(const QString& xml, const QString& codigoEmpresa, const QString& senha);

private:
    soap::SoapClient client_;
};

// The invoice service, in the WCF services' namespace; its results are named string types.
void RegistraInvoiceCareServices1();

class InvoiceCareServicesSoap {
public:
    explicit InvoiceCareServicesSoap(const QString& url, net::HttpOptions options = {});
    const soap::SoapClient& client() const { return client_; }
    QString ObterDadosNFe(const QString& userName, const QString& Password, const QString& chaveNFe);
    QString ObterListagemNFe(const QString& userName, const QString& Password, int tipoNfe, const QString& PeriodoMesAno);

private:
    soap::SoapClient client_;
};

// The route-planning service, in the WCF services' namespace.
void RegistraU_RoterizacaoVisilogWS();

class VisiLog_Rotas_PRO_WSSoap {
public:
    explicit VisiLog_Rotas_PRO_WSSoap(const QString& url, net::HttpOptions options = {});
    const soap::SoapClient& client() const { return client_; }
    QString getRotas(const QString& SeacAut, const QString& Lote, const QString& status, const QString& codRota,
                     const QString& date);
    QString deletePedidosLote(const QString& SeacAut, const QString& Lote, const QString& Justificativa);
    QString getRotasPer(const QString& SeacAut, const QString& Lote, const QString& status, const QString& codRota,
                        const QString& dateI, const QString& dateF);

private:
    soap::SoapClient client_;
};

// The cargo insurance endorsement service: ATMWebSvrPortType ("urn:ATMWebSvr", RPC style),
// its envelopes in ISO-8859-1. Every parameter and result is a text.
void RegistraU_AverbacaoSeguroATM();

class ATMWebSvrPortType {
public:
    explicit ATMWebSvrPortType(const QString& url, net::HttpOptions options = {});
    const soap::SoapClient& client() const { return client_; }
    QString averbaCTe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);
    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);
    QString averbaNFe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe);
    QString averbaNFe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe);
    // The endorsement of a document by its data: `valores` holds, in order, the values of the
    // operation's parameters after usuario, senha and codatm (Serie to TipoDeViagem).
    QString averbaATM(const QString& usuario, const QString& senha, const QString& codatm, const QStringList& valores);
    QString listaErros(const QString& usuario, const QString& senha, const QString& codatm);
    QString AddBackMail(const QString& usuario, const QString& senha, const QString& codatm, const QString& aplicacao,
                        const QString& assunto, const QString& remetentes, const QString& destinatarios,
                        const QString& corpo, const QString& chave, const QString& chaveresp);

private:
    soap::SoapClient client_;
};
