#pragma once
#include "platform/db/Database.h"

#include <QString>

// The traceability platform's address and credentials, and the CNPJ of the company that
// authenticates, read once through a connection of the module. The password is kept as
// the database stores it (sealed); the client opens it only to build a login request.
class TFMXAutenticacao {
public:
    // ANomeAPI is compared with the upper-cased platform names (callers pass "ECOTRACE");
    // AIDAPI 0 selects the platform by that name, any other value by its id. A platform
    // without a URL throws "Atenção! URL não informada na API ECOTRACE".
    TFMXAutenticacao(db::Database& ASQLConnection, int ACodigoEmpresa, const QString& ANomeAPI, int AIDAPI);

    QString CNPJ() const { return FCNPJ; }    // digits only
    QString EMAIL() const { return FEMAIL; }
    QString SENHA() const { return FSENHA; }  // sealed
    QString HOST() const { return FHOST; }
    QString PORTA() const { return FPORTA; }
    QString BASEURL() const { return FBASEURL; }
    db::Database& SQLCONNECTION() const { return FSQLConnection; }

    // Host and port of a URL: what follows "//" (or the URL from its second character when
    // it has none) up to the first ":", and the at most 10 characters after it.
    static std::pair<QString, QString> SeparaHostPorta(const QString& url);

private:
    QString FEMAIL;
    QString FSENHA;
    QString FCNPJ;
    QString FPORTA;
    QString FHOST;
    QString FBASEURL;
    db::Database& FSQLConnection;
};
