/*
 * Compares the XML of single contracts with documents written out by hand, and checks what is read
 * back from such documents. Writing goes through escrita and esperaInfoset, reading through lida,
 * which also verifies the class of the object. The tests settle when a field is absent, empty or
 * nil, who owns an object that a setter replaces, how lists and enumerations travel, and that
 * registering types again leaves the registry as it was. That registry is shared by the whole
 * process, so its test compares counts instead of expecting fixed ones.
 */
#include "integrations/soap/Embarcador_Carga.h"
#include "integrations/soap/Embarcador_Enumeradores.h"
#include "integrations/soap/Embarcador_Pedido.h"
#include "integrations/soap/Embarcador_Pessoas.h"
#include "integrations/soap/Registration.h"
#include "integrations/soap/WebService_Carga.h"
#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"
#include "soap_contracts/Infoset.h"

#include <gtest/gtest.h>


#include <typeinfo>

using namespace cargas;

namespace {

const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");

QByteArray escrita(const soap::Remotable& obj) {
    return soap::writeElement(obj.info().ns, obj.info().xmlName, obj);
}

// Both documents pass through infoset before they are compared; the raw text is kept for the
// failure message.
void esperaInfoset(const soap::Remotable& obj, const QByteArray& golden) {
    const QByteArray xml = escrita(obj);
    EXPECT_EQ(infoset(xml), infoset(golden)) << xml.toStdString();
}

// The typeid check backs the static_cast: it reports a reader that built some other class from T's
// description.
template <typename T>
std::unique_ptr<T> lida(const QByteArray& xml) {
    std::unique_ptr<soap::Remotable> obj = soap::readElement(xml, T::description);
    EXPECT_EQ(typeid(*obj), typeid(T));
    return std::unique_ptr<T>(static_cast<T*>(obj.release()));
}

// The start tag is left open on purpose, so that each test can add namespace declarations before
// closing it with > or />.
const QByteArray kNota = "<NotaFiscal xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

}  // namespace

// ---------------------------------------------------------------- the common form of a contract

TEST(ContratoNotaFiscal, WritesAssignedFieldsInDeclarationOrderAndNilForAnAbsentObject) {
    WebService_Carga::NotaFiscal vazia;
    // With nothing assigned, no field is written at all and only the empty element remains.
    esperaInfoset(vazia, kNota + "/>");

    WebService_Carga::NotaFiscal nota;
    nota.setVolumes(2);  // assigned before Chave, written after it
    // A null QString counts as assigned and is written as an empty Serie element, neither left out
    // nor nil. The 0 given to Numero on the next line is written too.
    nota.setSerie(QString());
    nota.setNumero(0);
    nota.setChave(QStringLiteral("3519"));
    (void)nota.setDestinatario(nullptr);
    // The setters ran as Volumes, Serie, Numero, Chave, Destinatario; the output has to follow the
    // contract's own order. Assigning nullptr gives a nil Destinatario, whereas Emitente, not
    // touched, is missing.
    esperaInfoset(nota, kNota + "><Chave>3519</Chave>"
                                "<Destinatario xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>"
                                "<Numero>0</Numero><Serie></Serie><Volumes>2</Volumes></NotaFiscal>");
    EXPECT_TRUE(nota.NumeroSpecified());
    EXPECT_FALSE(nota.EmitenteSpecified());
}

TEST(ContratoNotaFiscal, ListsAreWrappersOfItemsInTheItemsNamespace) {
    WebService_Carga::NotaFiscal nota;
    std::vector<std::unique_ptr<Embarcador_Pedido::Produto>> produtos;
    produtos.push_back(std::make_unique<Embarcador_Pedido::Produto>());
    produtos.back()->setCodigoProduto(QStringLiteral("P1"));
    // Left without fields on purpose: it must still appear as an empty item, so the list keeps its
    // length.
    produtos.push_back(std::make_unique<Embarcador_Pedido::Produto>());
    EXPECT_FALSE(nota.setProdutos(std::move(produtos)));
    esperaInfoset(nota, kNota + " xmlns:p=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\">"
                                "<Produtos><p:Produto><p:CodigoProduto>P1</p:CodigoProduto></p:Produto><p:Produto/>"
                                "</Produtos></NotaFiscal>");

    // A list field assigned no list is nil; an empty list an empty wrapper.
    EXPECT_EQ(nota.setProdutos(std::nullopt)->size(), 2u);
    esperaInfoset(nota, kNota + " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><Produtos i:nil=\"true\"/></NotaFiscal>");
    // Nothing comes back, because the value being replaced is the missing list assigned just
    // before.
    EXPECT_FALSE(nota.setProdutos(std::vector<std::unique_ptr<Embarcador_Pedido::Produto>>{}));
    esperaInfoset(nota, kNota + "><Produtos/></NotaFiscal>");

    Embarcador_Carga::TipoOperacao tipo;
    // Items of a plain string list have no contract of their own, so they are named string in the
    // serializer's Arrays namespace and not in that of TipoOperacao.
    tipo.setCNPJsDaOperacao(QStringList{QStringLiteral("1"), QStringLiteral("2")});
    esperaInfoset(tipo, "<TipoOperacao xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\""
                        " xmlns:a=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><CNPJsDaOperacao>"
                        "<a:string>1</a:string><a:string>2</a:string></CNPJsDaOperacao></TipoOperacao>");
}

TEST(ContratoNotaFiscal, ReplacingAnObjectHandsBackTheFormerOne) {
    WebService_Carga::NotaFiscal nota;
    auto primeira = std::make_unique<Embarcador_Pessoas::Pessoa>();
    primeira->setRazaoSocial(QStringLiteral("Primeira"));
    // Taken before the move, after which primeira is empty. It serves only to compare identity.
    const Embarcador_Pessoas::Pessoa* enderecoPrimeira = primeira.get();
    EXPECT_EQ(nota.setDestinatario(std::move(primeira)), nullptr);

    std::unique_ptr<Embarcador_Pessoas::Pessoa> devolvida = nota.setDestinatario(std::make_unique<Embarcador_Pessoas::Pessoa>());
    EXPECT_EQ(devolvida.get(), enderecoPrimeira);
    EXPECT_EQ(devolvida->RazaoSocial(), "Primeira");
    // devolvida still keeps the first object alive, so the new one cannot have been given the same
    // address.
    EXPECT_NE(nota.Destinatario(), enderecoPrimeira);
    EXPECT_TRUE(nota.Destinatario()->RazaoSocial().isEmpty());
}

TEST(ContratoNotaFiscal, ReadsFieldsInAnyOrderSkipsUnknownOnesAndTakesNilAsAssigned) {
    // Volumes comes before fields that the contract writes ahead of it, and Desconhecido has a
    // child, so the reader has to skip a whole subtree. RazaoSocial declares its own namespace
    // because Pessoa belongs to another contract namespace than NotaFiscal.
    const auto nota = lida<WebService_Carga::NotaFiscal>(
        kNota + " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><Volumes>7</Volumes><Desconhecido><x/></Desconhecido>"
                "<Peso>12.500</Peso><Emitente i:nil=\"true\"/><DataEmissao>2026-03-01T10:30:00-03:00</DataEmissao>"
                "<Destinatario><RazaoSocial xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\">D"
                "</RazaoSocial></Destinatario></NotaFiscal>");
    EXPECT_EQ(nota->Volumes(), 7);
    EXPECT_EQ(nota->Peso(), Decimal::parse("12.500"));
    // Nil and absent differ in the flag alone: Emitente is null but specified, while Chave,
    // missing from the reply, is not specified.
    EXPECT_TRUE(nota->EmitenteSpecified());
    EXPECT_EQ(nota->Emitente(), nullptr);
    // The offset of the reply is kept, -10800 seconds, and not converted to UTC or to local time.
    EXPECT_EQ(nota->DataEmissao()->offsetFromUtc(), -3 * 3600);
    EXPECT_EQ(nota->DataEmissao()->toString(Qt::ISODate), "2026-03-01T10:30:00-03:00");
    ASSERT_NE(nota->Destinatario(), nullptr);
    EXPECT_EQ(nota->Destinatario()->RazaoSocial(), "D");
    EXPECT_FALSE(nota->ChaveSpecified());
}

// ---------------------------------------------------------------- registration

TEST(RegistroDosTipos, TheTypeFormComesFirstAndASecondInitialisationChangesNothing) {
    const QString ns = kDc + QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga");
    // The modules' counts, which need empty registries, are checked in processes of their own
    // (RegistroServicosCargasDeathTest).
    soap::TypeRegistry& types = soap::TypeRegistry::instance();
    RegistraTiposWSCargas();
    RegistraTiposWSNFe();
    RegistraTiposWSCTe();
    RegistraTiposWSMDFe();
    // Taken after the four modules have registered; other tests in the process may have registered
    // types earlier, so only the difference from here on counts.
    const soap::TypeRegistry::Counts depois = types.counts();

    // Comparing addresses shows that the registry hands out the class's own description. The name
    // NotaFiscal exists in several namespaces, so the namespace has to be part of the key.
    EXPECT_EQ(types.findClass(ns, QStringLiteral("NotaFiscal")), &WebService_Carga::NotaFiscal::description);
    EXPECT_EQ(types.findClass(kDc + QStringLiteral("Dominio.ObjetosDeValor.Embarcador.NFe"), QStringLiteral("NotaFiscal"))->ns,
              kDc + QStringLiteral("Dominio.ObjetosDeValor.Embarcador.NFe"));

    RegistraTiposWSCargas();
    RegistraTiposWSMDFe();
    EXPECT_EQ(types.counts(), depois);
}

// ---------------------------------------------------------------- enumerations

TEST(Enumeracoes, CatalogueHoldsEveryValueNameAsItTravels) {
    // The total of names is checked beside the number of enumerations, so a value lost from one of
    // them is noticed even when the list of enumerations is complete.
    size_t valores = 0;
    for (const soap::EnumInfo* e : allEnumerations()) valores += static_cast<size_t>(e->values.size());
    EXPECT_EQ(allEnumerations().size(), 105u);
    EXPECT_EQ(valores, 739u);
    EXPECT_EQ(Embarcador_Enumeradores::TipoIntegracao_description.values.size(), 117);
}

TEST(Enumeracoes, TravelByNameCaseIncluded) {
    using namespace Embarcador_Enumeradores;
    Embarcador_Pessoas::DadosBancarios dados;
    dados.setTipoContaBanco(TipoContaBanco::Poupanca);
    const QByteArray xml = escrita(dados);
    // The C++ enumerator is Poupanca, but the name on the wire has the cedilla, so the expected
    // text is compared as UTF-8.
    EXPECT_TRUE(xml.contains(QStringLiteral(":TipoContaBanco>Poupança</").toUtf8())) << xml.toStdString();
    EXPECT_EQ(lida<Embarcador_Pessoas::DadosBancarios>(xml)->TipoContaBanco(), TipoContaBanco::Poupanca);

    // The last value of the longest enumeration, and "todos" against "Todos".
    WebService_Carga::ValePedagio vale;
    // 116 is the last index of the 117 values counted in the test above. A name table that is one
    // short or shifted would fail here.
    vale.setTipoIntegradora(static_cast<TipoIntegracao>(116));
    const QByteArray valeXml = escrita(vale);
    EXPECT_TRUE(valeXml.contains(">" + TipoIntegracao_description.values.last().toUtf8() + "<")) << valeXml.toStdString();
    EXPECT_EQ(static_cast<int>(lida<WebService_Carga::ValePedagio>(valeXml)->TipoIntegradora()), 116);

    const QByteArray pessoa = "<Pessoa xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\">"
                              "<ParametroRateioFormulaExclusivo>%1</ParametroRateioFormulaExclusivo></Pessoa>";
    EXPECT_EQ(lida<Embarcador_Pessoas::Pessoa>(QByteArray(pessoa).replace("%1", "todos"))->ParametroRateioFormulaExclusivo(),
              ParametroRateioFormula::todos);
    // Only the first letter differs from the accepted text. Names are matched with their case, and
    // an unknown name is refused instead of falling back to some default value.
    EXPECT_THROW(soap::readElement(QByteArray(pessoa).replace("%1", "Todos"), Embarcador_Pessoas::Pessoa::description),
                 soap::SoapError);
}

TEST(Enumeracoes, DiasRestricaoEntregaIsAListOfEnumerationValues) {
    using Embarcador_Enumeradores::DiaSemana;
    WebService_Carga::CargaIntegracao carga;
    // Two different days, so that a changed order would show both in the text and after reading.
    carga.setDiasRestricaoEntrega(QList<DiaSemana>{DiaSemana::Domingo, DiaSemana::Sabado});
    esperaInfoset(carga, "<CargaIntegracao xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\""
                         " xmlns:e=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores\">"
                         "<DiasRestricaoEntrega><e:DiaSemana>Domingo</e:DiaSemana><e:DiaSemana>Sabado</e:DiaSemana>"
                         "</DiasRestricaoEntrega></CargaIntegracao>");
    const auto lidos = lida<WebService_Carga::CargaIntegracao>(escrita(carga))->DiasRestricaoEntrega();
    // Fatal, because the next line dereferences the result, which is empty if the list was not
    // read.
    ASSERT_TRUE(lidos);
    EXPECT_EQ(*lidos, (QList<DiaSemana>{DiaSemana::Domingo, DiaSemana::Sabado}));
}
