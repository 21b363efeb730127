#pragma once
#include "framework/ProvedorAS.h"

#include <QString>

#include <memory>
#include <vector>

// The maker's fiscal-document service: interface ITRV ("urn:U_TRV-ITRV", RPC style, SOAP
// encoding) with its types NFeStruct and NFeStructArray ("urn:U_TRV"). Besides its lookups
// it carries the application-server provider's seven operations (ProvedorAS).

struct NFeStruct {
    QString chave;
    QString situacao;
    QString serie;
    QString dtautorizacao;
    QString dtemissao;
    QString dtcancelamento;
    QString docdestinatario;
    QString nomedestinatario;
    QString cnpj;
    int nnf = 0;
    int codnf = 0;
    QString xmldestinatario;
    int eventos = 0;
    QString email;
};
using NFeStructArray = std::vector<NFeStruct>;

class ITRV : public ProvedorAS {
public:
    explicit ITRV(std::unique_ptr<soap::SoapClient> client);

    int XmlArmazenado(const QString& grupo, const QString& chave);
    NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                           const QString& datafinal, int limit, const QString& customwhere);
};

// Registers ITRV and its types; a second call registers nothing.
void RegistraWS_MDE();

// The interface at `Addr`.
std::unique_ptr<ITRV> GetITRV(const QString& Addr);
