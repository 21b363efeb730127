#pragma once
#include "framework/ProvedorAS.h"

#include <QString>

#include <memory>
#include <vector>

// The maker's postal-code service: interface ITRVCep ("urn:U_TRV-ITRVCep", RPC style,
// SOAP encoding) with its types CepStruct and CepStructArray ("urn:ActionWebService"),
// registered with the SOAP runtime at pcorder's load or on the unit's first use. Besides its
// lookups it carries the application-server provider's seven operations (ProvedorAS).

struct CepStruct {
    QString cod_munic;   // municipality code of the statistics institute
    QString cep;         // eight digits, no dash
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = std::vector<CepStruct>;

// The service's lookups; a failure raises (soap::SoapError, soap::SoapFault, net::HttpError).
class ITRVCep : public ProvedorAS {
public:
    explicit ITRVCep(std::unique_ptr<soap::SoapClient> client);

    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo);
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                    const QString& nome_munic, const QString& uf, int limit, const QString& pInfo);
};

// Registers ITRVCep and its types; a second call registers nothing.
void RegistraWS_CEP();

// The interface at `Addr`, or, when `Addr` is empty, at the SOAP endpoint on the
// configured host of the service (configuration column ws_cep_host) + the path
// "/WS/ConsultaCepWS.dll/soap/ITRVCep". Raises when no host is configured.
std::unique_ptr<ITRVCep> GetITRVCep(const QString& Addr = {});
