/*
 * Loads the company's CNPJ and the API's user, password and address, then splits the address into
 * host and port. It all happens in the constructor, which throws on a blank address, so a
 * constructed object has one.
 */
#include "traceability/UFMXAutenticacao.h"

#include "platform/db/Query.h"

#include <QCoreApplication>

#include <stdexcept>

TFMXAutenticacao::TFMXAutenticacao(db::Database& ASQLConnection, int ACodigoEmpresa, const QString& ANomeAPI,
                                   int AIDAPI)
    : FSQLConnection(ASQLConnection) {
    // The company's CNPJ is kept formatted; the platform takes its digits.
    db::Query empresa(ASQLConnection,
                      {QStringLiteral("SELECT CNPJ CGC FROM ZORVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(ACodigoEmpresa);
    empresa.open();
    FCNPJ = empresa.fieldByName(QStringLiteral("CGC")).asString();
    // For example, 12.345.678/0001-90 becomes 12345678000190.
    FCNPJ.remove(u'/').remove(u'-').remove(u'.');

    // An id of 0 opens the first branch, which searches by name; another id closes it and leaves
    // the search by id. The first row is the one read.
    db::Query api(ASQLConnection, {QStringLiteral("SELECT USUARIO, SENHA, URL"),
                                   QStringLiteral("  FROM ZORVE_MAT.INTEGRACAO_API"),
                                   QStringLiteral(" WHERE Upper(NOME) = :NOME"),
                                   QStringLiteral("   AND :ID_INTEGRACAO_API = 0"),
                                   QStringLiteral(" UNION ALL"),
                                   QStringLiteral("SELECT USUARIO, SENHA, URL"),
                                   QStringLiteral("  FROM ZORVE_MAT.INTEGRACAO_API"),
                                   QStringLiteral(" WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API")});
    // The column is upper-cased but the parameter isn't, so the name must arrive in upper case to
    // match.
    api.paramByName(QStringLiteral("NOME")).setAsString(ANomeAPI);
    api.paramByName(QStringLiteral("ID_INTEGRACAO_API")).setAsInteger(AIDAPI);
    api.open();
    FEMAIL = api.fieldByName(QStringLiteral("USUARIO")).asString();
    FSENHA = api.fieldByName(QStringLiteral("SENHA")).asString();
    FBASEURL = api.fieldByName(QStringLiteral("URL")).asString();
    // Without an address the credentials would be posted nowhere.
    if (FBASEURL.trimmed().isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("TFMXAutenticacao", "Atenção! URL não informada na API ECOTRACE").toStdString());
    std::tie(FHOST, FPORTA) = SeparaHostPorta(FBASEURL);
}

std::pair<QString, QString> TFMXAutenticacao::SeparaHostPorta(const QString& url) {
    const qsizetype barras = url.indexOf(QLatin1String("//"));
    const QString resto = barras >= 0 ? url.mid(barras + 2) : url.mid(1);
    const qsizetype doisPontos = resto.indexOf(u':');
    // Without a colon the port is empty and everything after the slashes, a path included, stays
    // in the host.
    if (doisPontos < 0) return {resto, {}};
    // "//servidor:8080" gives "servidor" and "8080"; the port takes at most ten characters after
    // the colon.
    return {resto.left(doisPontos), resto.mid(doisPontos + 1, 10)};
}
