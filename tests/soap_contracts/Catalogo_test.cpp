/*
 * Checks the cargo contracts as a whole catalogue and then the cases where they are easiest to get
 * wrong. preenchido and exemplo call each other to build a filled object from nothing but its
 * ClassInfo, so the round trip needs no code per contract. escrita, lida and idaEVolta carry
 * objects to XML and back through soap::writeElement and soap::readElement. The later tests use
 * the typed setters and getters for namesakes, self-containing contracts, number widths, field
 * order, anyType values and replies that must be refused.
 */
#include "integrations/soap/Embarcador_Carga.h"
#include "integrations/soap/Embarcador_Enumeradores.h"
#include "integrations/soap/Embarcador_Frota.h"
#include "integrations/soap/Embarcador_Logistica.h"
#include "integrations/soap/Embarcador_Frete.h"
#include "integrations/soap/Embarcador_Pessoas.h"
#include "integrations/soap/ObjetosDeValor.h"
#include "integrations/soap/Registration.h"
#include "integrations/soap/WebService_Carga.h"
#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <set>
#include <typeinfo>

using namespace cargas;

namespace {

// Namespace and element name come from the object's own info, so the root element fits the object
// passed even through a base reference.
QByteArray escrita(const soap::Remotable& obj) {
    return soap::writeElement(obj.info().ns, obj.info().xmlName, obj);
}

// The cast relies on readElement building a T when given T::description. If reading throws,
// release has not run yet, so no half-built object is left without an owner.
template <typename T>
std::unique_ptr<T> lida(const QByteArray& xml) {
    return std::unique_ptr<T>(static_cast<T*>(soap::readElement(xml, T::description).release()));
}

template <typename T>
std::unique_ptr<T> idaEVolta(const T& obj) {
    return lida<T>(escrita(obj));
}

// The text of the first element with that local name; null when there is none.
QString textoDe(const QByteArray& xml, const QString& nome) {
    // The prefixed form is tried first, then the plain one. The '>' right after the name means
    // that a nil element such as <b:Status i:nil="true"/> is not matched. For <b:X>5</b:X> the
    // match is at the colon of the start tag and the result is "5"; entities stay as they are
    // written.
    const qsizetype i = xml.indexOf(':' + nome.toUtf8() + '>') >= 0 ? xml.indexOf(':' + nome.toUtf8() + '>')
                                                                     : xml.indexOf('<' + nome.toUtf8() + '>');
    if (i < 0) return {};
    const qsizetype inicio = xml.indexOf('>', i) + 1;
    return QString::fromUtf8(xml.mid(inicio, xml.indexOf('<', inicio) - inicio));
}

// A value of every kind a field can have; objects are filled down to `profundidade`
// levels, lists hold two items.
soap::Value exemplo(const soap::TypeRef& tipo, int profundidade, int semente);

// The depth limit ends the recursion for contracts that contain their own kind. With 3, the
// object, its children and its grandchildren are filled, and objects below those are created with
// no field assigned. The field's index serves as seed, so neighbouring fields of one kind mostly
// get different values.
std::unique_ptr<soap::Remotable> preenchido(const soap::ClassInfo& info, int profundidade) {
    auto obj = soap::Remotable::create(info);
    if (profundidade <= 0) return obj;
    for (size_t i = 0; i < info.props.size(); ++i)
        obj->setAt(static_cast<int>(i), exemplo(info.props[i].type, profundidade - 1, static_cast<int>(i)));
    return obj;
}

// The seed varies the value, so that fields or list items put in the wrong place tend to change
// the text. The depth is passed on unchanged here, because preenchido has already lowered it.
soap::Value exemplo(const soap::TypeRef& tipo, int profundidade, int semente) {
    switch (tipo.kind) {
    // The cedilla takes two bytes in UTF-8, and <&> has to be escaped in XML.
    case soap::XsKind::String: return QStringLiteral("texto %1 ç<&>").arg(semente);
    // Values stay close to the two ends of int without overflowing: seed 0 gives 2147483647, seed
    // 1 gives -2147483647, seed 2 gives 2147483645. The minimum is spelled as a subtraction
    // because 2147483648 does not fit an int literal.
    case soap::XsKind::Int: return semente % 2 ? -2147483647 - 1 + semente : 2147483647 - semente;
    // Above the int range, so a long field handled as an int would not survive.
    case soap::XsKind::Long: return qint64(3000000000) + semente;
    case soap::XsKind::Boolean: return semente % 2 == 0;
    case soap::XsKind::Double: return 0.1 + semente;
    case soap::XsKind::Decimal: return QVariant::fromValue(Decimal::parse("-1234567.0890"));
    case soap::XsKind::DateTime:
        // Milliseconds and a fixed offset of -10800 seconds are included, so both take part in the
        // round trip.
        return QVariant(QDateTime(QDate(2026, 3, 1), QTime(10, 30, 15, 123), QTimeZone(-3 * 3600)));
    case soap::XsKind::AnyType:
        // Cycles through three simple types: seed 0 gives a string, seed 1 the int 1, seed 2 the
        // decimal 2.5.
        return semente % 3 == 0 ? QVariant(QStringLiteral("qualquer")) : semente % 3 == 1 ? QVariant(semente)
                                                                                           : QVariant::fromValue(Decimal::parse("2.5"));
    // The last value is the one that a name table cut short would lose first.
    case soap::XsKind::Enum: return static_cast<int>(soap::enumOf(tipo).values.size() - 1);
    case soap::XsKind::Class: return soap::Value(preenchido(soap::classOf(tipo), profundidade));
    case soap::XsKind::Array: {
        std::vector<soap::Value> itens;
        itens.push_back(exemplo(soap::arrayOf(tipo).item, profundidade, semente));
        // The next seed makes the two items differ for kinds that use it; objects, dates, decimals
        // and enumerations come out equal.
        itens.push_back(exemplo(soap::arrayOf(tipo).item, profundidade, semente + 1));
        return soap::Value::array(std::move(itens));
    }
    // Reports the kind without throwing and returns an empty value, so a contract using a new kind
    // fails the test until a case is added above.
    default: ADD_FAILURE() << "kind not used by the cargo contracts"; return {};
    }
}

}  // namespace

// Every contract with every field assigned, nested contracts filled too, is written, read
// back as its own class with every flag set, and written again to the same text.
TEST(Catalogo, EveryContractRoundTripsWithEveryFieldAssigned) {
    // Has to be adjusted whenever a contract enters or leaves the catalogue.
    ASSERT_EQ(allContracts().size(), 295u);  // with the 49 return envelopes and 19 pages
    for (const soap::ClassInfo* info : allContracts()) {
        SCOPED_TRACE(info->id.toStdString());
        const auto original = preenchido(*info, 3);
        const QByteArray xml = soap::writeElement(info->ns, info->xmlName, *original);
        std::unique_ptr<soap::Remotable> lido;
        // Fatal, as the checks below dereference lido. It leaves the whole test, so contracts
        // after the failing one are not tried in that run.
        ASSERT_NO_THROW(lido = soap::readElement(xml, *info)) << xml.toStdString();
        // typeid on the dereferenced pointers compares the dynamic classes, so reading into some
        // other Remotable would be noticed.
        EXPECT_EQ(typeid(*lido), typeid(*original));
        for (size_t i = 0; i < info->props.size(); ++i)
            EXPECT_TRUE(lido->specifiedAt(static_cast<int>(i))) << info->props[i].name.toStdString();
        // Equal text stands in for comparing values field by field, which would need the getters
        // of each class.
        EXPECT_EQ(soap::writeElement(info->ns, info->xmlName, *lido), xml);
    }
}

TEST(Catalogo, CountsOfTheCatalogue) {
    std::map<QString, int> porNamespace;
    // Cuts the last part of the dotted id, leaving the namespace: an id A.B.C counts under A.B.
    // Contracts of Carga.MontagemCarga are therefore not counted under Carga.
    for (const soap::ClassInfo* info : allContracts()) ++porNamespace[info->id.section(u'.', 0, -2)];
    EXPECT_EQ(WebService_Carga::CargaIntegracao::description.props.size(), 269u);
    EXPECT_EQ(porNamespace["Dominio.ObjetosDeValor.Embarcador.Carga"], 33);  // 25 of shipper cargo, 8 of ports and ships
    EXPECT_EQ(porNamespace["Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"], 1);
    EXPECT_EQ(porNamespace["Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"], 3);
}

TEST(Catalogo, NamesakesAreToldApartByNamespace) {
    std::map<QString, std::set<QString>> namespaces;
    std::map<QString, int> contratos;
    for (const soap::ClassInfo* info : allContracts()) {
        namespaces[info->xmlName].insert(info->ns);
        ++contratos[info->xmlName];
    }
    for (const char* nome : {"Carga", "Pedido", "NotaFiscal", "CTe", "Veiculo", "Motorista", "Empresa", "Filial", "Protocolos", "ValePedagio"}) {
        SCOPED_TRACE(nome);
        EXPECT_GE(contratos[nome], 2);
        // The set drops repeated namespaces while the counter does not. Two contracts of one name
        // in one namespace would give a count of 2 and a set of 1, and the lookup by namespace and
        // name could not tell them apart.
        EXPECT_EQ(namespaces[nome].size(), static_cast<size_t>(contratos[nome]));
    }
    std::set<std::string> classes;
    // An object is created for each namesake to get at its C++ class, since the XML name is the
    // same for them.
    for (const soap::ClassInfo* info : allContracts())
        if (info->xmlName == QLatin1String("NotaFiscal")) classes.insert(typeid(*soap::Remotable::create(*info)).name());
    EXPECT_EQ(classes.size(), static_cast<size_t>(contratos["NotaFiscal"]));
}

TEST(Catalogo, ContractsThatHoldTheirOwnKind) {
    Embarcador_Frota::Veiculo veiculo;
    auto reboque = std::make_unique<Embarcador_Frota::Veiculo>();
    reboque->setPlaca(QStringLiteral("REB1A23"));
    std::vector<std::unique_ptr<Embarcador_Frota::Veiculo>> reboquesDoReboque;
    reboquesDoReboque.push_back(std::make_unique<Embarcador_Frota::Veiculo>());
    reboquesDoReboque.back()->setPlaca(QStringLiteral("REB2B34"));
    // The setter hands back the list it replaces; false means that there was none before. The
    // inner trailer has to be in place here, because reboque is moved away two lines further on.
    EXPECT_FALSE(reboque->setReboques(std::move(reboquesDoReboque)));
    std::vector<std::unique_ptr<Embarcador_Frota::Veiculo>> reboques;
    reboques.push_back(std::move(reboque));
    EXPECT_FALSE(veiculo.setReboques(std::move(reboques)));
    const auto lido = idaEVolta(veiculo);
    // Fatal, because the following lines take the first item.
    ASSERT_EQ(lido->Reboques().size(), 1u);
    EXPECT_EQ(lido->Reboques()[0]->Placa(), "REB1A23");
    ASSERT_EQ(lido->Reboques()[0]->Reboques().size(), 1u);
    EXPECT_EQ(lido->Reboques()[0]->Reboques()[0]->Placa(), "REB2B34");

    Embarcador_Logistica::Fronteira fronteira;
    auto outroLado = std::make_unique<Embarcador_Logistica::Fronteira>();
    outroLado->setDescricao(QStringLiteral("Paso de los Libres"));
    EXPECT_FALSE(fronteira.setFronteiraOutroLado(std::move(outroLado)));
    EXPECT_EQ(idaEVolta(fronteira)->FronteiraOutroLado()->Descricao(), "Paso de los Libres");

    // A bank account's holder is a person, who has bank data again.
    Embarcador_Pessoas::DadosBancarios dados;
    auto portador = std::make_unique<Embarcador_Pessoas::Pessoa>();
    auto dadosDoPortador = std::make_unique<Embarcador_Pessoas::DadosBancarios>();
    dadosDoPortador->setNumeroConta(QStringLiteral("123-4"));
    // The chain is built from the inside out, each object being moved into its holder once it is
    // complete.
    EXPECT_FALSE(portador->setDadosBancarios(std::move(dadosDoPortador)));
    EXPECT_FALSE(dados.setPortadorConta(std::move(portador)));
    EXPECT_EQ(idaEVolta(dados)->PortadorConta()->DadosBancarios()->NumeroConta(), "123-4");
}

TEST(Catalogo, TrapsOfNamesAndTypes) {
    // Lower-case names come after every upper-case one.
    Embarcador_Carga::Motorista motorista;
    // Assigned first although it has to be written last, so the order in the XML cannot come from
    // the order of the calls.
    motorista.settipoMotorista(Embarcador_Enumeradores::TipoMotorista{});
    motorista.setCPF(QStringLiteral("1"));
    // reset() disposes of the former object that the setter returns, which is null here.
    motorista.setTransportador(std::make_unique<Embarcador_Pessoas::Empresa>()).reset();
    const QByteArray xml = escrita(motorista);
    EXPECT_LT(xml.indexOf("Transportador"), xml.indexOf("tipoMotorista")) << xml.toStdString();
    EXPECT_EQ(Embarcador_Carga::Motorista::description.props.back().name, "tipoMotorista");

    // Tara is a decimal in TipoContainer and an int in Container and Veiculo.
    const QByteArray tipoContainer = "<TipoContainer xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
                                     "<Tara>2200.50</Tara></TipoContainer>";
    EXPECT_EQ(lida<Embarcador_Carga::TipoContainer>(tipoContainer)->Tara(), Decimal::parse("2200.50"));
    const QByteArray container = "<Container xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
                                 "<Tara>2200.50</Tara></Container>";
    // The same text that fits the decimal is refused for the int: it is neither rounded nor cut to
    // 2200.
    EXPECT_THROW(lida<Embarcador_Carga::Container>(container), soap::SoapError);

    // ProtocoloCotacao is a long: above 2^31 it goes and comes back; an int refuses it.
    WebService_Carga::CargaIntegracao carga;
    carga.setProtocoloCotacao(qint64(3000000000));
    EXPECT_EQ(idaEVolta(carga)->ProtocoloCotacao(), qint64(3000000000));
    const QByteArray protocoloGrande =
        "<CargaIntegracao xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
        "<ProtocoloCarga>3000000000</ProtocoloCarga></CargaIntegracao>";
    EXPECT_THROW(lida<WebService_Carga::CargaIntegracao>(protocoloGrande), soap::SoapError);
}

TEST(Catalogo, TheBookingFamilyWritesEveryFieldInItsOwnOrder) {
    WebService_Carga::Booking booking;
    // The one field assigned; the seven others looked for below must be written all the same,
    // unlike in contracts that leave unassigned fields out.
    booking.setReference(QStringLiteral("R1"));
    const QByteArray xml = escrita(booking);
    const QString texto = QString::fromUtf8(xml);
    QStringList ordem;
    // The colon before the name keeps Reference from being found inside ClientReference. Each
    // entry is a position in the text, or -1 when the field is missing.
    for (const char* campo : {"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
                              "TypeOfTransport", "Status", "Portage", "Container"})
        ordem << QString::number(texto.indexOf(QStringLiteral(":%1").arg(QLatin1String(campo))));
    QStringList crescente = ordem;
    // Compares as numbers, since as text "1000" would sort before "200". If the fields are already
    // in order, sorting changes nothing.
    std::sort(crescente.begin(), crescente.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(ordem, crescente) << xml.toStdString();
    // Needed besides the order check: a missing first field gives -1, which still sorts first.
    EXPECT_FALSE(ordem.contains(QStringLiteral("-1"))) << xml.toStdString();
    // Unassigned: a nillable string is sent empty (never nil), an int as 0, a contract nil.
    EXPECT_EQ(textoDe(xml, QStringLiteral("ClientReference")), "");
    EXPECT_FALSE(xml.contains("ClientReference i:nil") || xml.contains("ClientReference xsi:nil")) << xml.toStdString();
    EXPECT_EQ(textoDe(xml, QStringLiteral("ModeOfTransport")), "0");
    // Any prefix is accepted for the nil attribute, as the name of the prefix carries no meaning.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral(":Status \\w+:nil=\"true\"/>")))) << xml.toStdString();

    // A date without nil mark is still sent nil while unassigned; the one field of the
    // cargo details always goes.
    const QByteArray air = escrita(WebService_Carga::BookingStatusAir());
    EXPECT_TRUE(QString::fromUtf8(air).contains(QRegularExpression(QStringLiteral(":StatusDateTime \\w+:nil=\"true\"/>"))))
        << air.toStdString();
    EXPECT_EQ(textoDe(escrita(WebService_Carga::BookingPortageCargoDetails()), QStringLiteral("TotalNumberOfPackages")), "0");
}

TEST(Catalogo, AnyTypeValuesCarryTheirSimpleType) {
    ObjetosDeValor::Cliente cliente;
    cliente.setCidades(QVariantList{QVariant(3550308), QVariant(QStringLiteral("Campinas")), QVariant::fromValue(Decimal::parse("1.50"))});
    const QByteArray xml = escrita(cliente);
    EXPECT_TRUE(xml.contains(":type=\"xsd:int\">3550308<")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("anyType")) << xml.toStdString();
    const auto cidades = idaEVolta(cliente)->Cidades();
    ASSERT_TRUE(cidades);
    ASSERT_EQ(cidades->size(), 3);
    // The type written beside each value lets the reader restore an int and not just its text.
    EXPECT_EQ((*cidades)[0].typeId(), QMetaType::Int);
    EXPECT_EQ((*cidades)[1].toString(), "Campinas");
    EXPECT_EQ((*cidades)[2].value<Decimal>(), Decimal::parse("1.50"));

    // Read only as an XML Schema simple type.
    const QByteArray rota = "<FreteRota xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete\""
                            " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:x=\"http://www.w3.org/2001/XMLSchema\""
                            " xmlns:o=\"urn:outro\"><rotaSemFrete i:type=\"%1\">1</rotaSemFrete></FreteRota>";
    // The copy is needed because replace edits in place and the template is used twice. Prefix x
    // is bound to the XML Schema namespace, so x:boolean is understood without the usual xsd
    // prefix, and the text 1 reads as true.
    EXPECT_EQ(lida<Embarcador_Frete::FreteRota>(QByteArray(rota).replace("%1", "x:boolean"))->rotaSemFrete(), QVariant(true));
    // Prefix o is bound to urn:outro, so this type is refused even though its text would suit a
    // simple value.
    EXPECT_THROW(lida<Embarcador_Frete::FreteRota>(QByteArray(rota).replace("%1", "o:Objeto")), soap::SoapError);
}

// A reply that does not fit its contract fails naming the element; nothing half-filled
// reaches the caller.
TEST(Catalogo, RepliesThatDoNotFitTheContractAreRefused) {
    const QByteArray nota = "<NotaFiscal xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
                            "<Chave>1</Chave>%1</NotaFiscal>";
    struct Caso {
        const char* conteudo;
        const char* elemento;
    };
    // Each case breaks one lexical rule: 2147483648 is one above the int maximum, 12a has a
    // trailing letter, a decimal takes neither comma nor exponent, a date has to be in ISO form,
    // sim is not a boolean, and the last is no name of its enumeration.
    for (const Caso& caso : {Caso{"<Numero>2147483648</Numero>", "Numero"}, Caso{"<Numero>12a</Numero>", "Numero"},
                             Caso{"<Peso>1,5</Peso>", "Peso"}, Caso{"<Peso>1e3</Peso>", "Peso"},
                             Caso{"<DataEmissao>01/03/2026</DataEmissao>", "DataEmissao"},
                             Caso{"<PossuiCTe>sim</PossuiCTe>", "PossuiCTe"},
                             Caso{"<TipoOperacaoNotaFiscal>Inexistente</TipoOperacaoNotaFiscal>", "TipoOperacaoNotaFiscal"}}) {
        SCOPED_TRACE(caso.conteudo);
        try {
            soap::readElement(QByteArray(nota).replace("%1", caso.conteudo), WebService_Carga::NotaFiscal::description);
            // Reached only if reading succeeded. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const soap::SoapError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(caso.elemento))) << e.message().toStdString();
        }
    }
    // The entity is declared but not used, so the document type declaration by itself must lead to
    // the refusal.
    const QByteArray comDtd = "<?xml version=\"1.0\"?><!DOCTYPE NotaFiscal [<!ENTITY x \"y\">]>" + QByteArray(nota).replace("%1", "");
    EXPECT_THROW(soap::readElement(comDtd, WebService_Carga::NotaFiscal::description), soap::SoapError);
}
