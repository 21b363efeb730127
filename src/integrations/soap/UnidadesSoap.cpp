/*
 * Describes five small SOAP services to the runtime's registries and wraps each in a typed client.
 * A client's constructor runs its service's registration before it looks up the interface, so it
 * works whether or not the start-up registration has run. A call then turns its arguments into a
 * list of values, invokes the operation by name and unwraps the answer, a text except for the
 * freight payment service, which exchanges key and value pairs. Values carry no names: their order
 * has to follow the parameters declared at registration, and since nearly all are strings, the
 * compiler does not notice a swap.
 */
#include "integrations/soap/UnidadesSoap.h"

#include "integrations/soap/Services.h"
#include "integrations/soap/ServicosSoap.h"

#include <mutex>
#include <stdexcept>

using namespace soap;

namespace {

// Like the field list below, this is built during the unit's static initialisation, so no
// registration here may be called from another unit's static initialiser, which could run earlier.
const TypeRef kTexto = TypeRef::simple(XsKind::String);

// An operation of text parameters answering a text; parameters named in `secretos` are
// masked in the texts for logs.
OperationInfo operacaoDeTextos(const QString& nome, const QStringList& parametros, const QStringList& secretos = {}) {
    OperationInfo op{nome, {}, kTexto};
    // The match with `secretos` is exact and case-sensitive, and a name found in no parameter is
    // ignored without an error: "password" would leave a parameter called "Password" unmasked. For
    // deletePedidosLote the flags come out as Secret, 0, 0.
    for (const QString& p : parametros) op.params.push_back({p, kTexto, secretos.contains(p) ? ParamFlag::Secret : 0u});
    return op;
}

// Keeps the order and number of the strings. An empty string still takes its place, so the values
// after it stay aligned with their parameters.
std::vector<Value> textos(const QStringList& valores) {
    std::vector<Value> args;
    for (const QString& v : valores) args.emplace_back(v);
    return args;
}

QString texto(const Value& v) { return v.simple().toString(); }

// A document-style interface in the WCF services' namespace, its SOAP action that namespace
// followed by the operation's name.
void registraNoNamespaceServico(const QString& nome, std::vector<OperationInfo> operacoes) {
    const QString ns = cargas::NamespaceServico();
    InvokableRegistry& r = InvokableRegistry::instance();
    InterfaceInfo intf;
    intf.name = nome;
    intf.operations = std::move(operacoes);
    // `intf` is given up here, which is why the calls below use `nome` and not intf.name.
    r.registerInterface(std::move(intf), ns, QStringLiteral("utf-8"));
    // Nothing is put between the two parts, so the separator has to be the last character of the
    // namespace itself.
    r.registerDefaultSOAPAction(nome, ns + QStringLiteral("%operationName%"));
    r.registerInvokeOptions(nome, ioDocument);
}

// Registration has to come before the look-up. `registra` must be the function that registers
// `nome`, and since it is guarded to run once, building many clients costs one registration. The
// result is a reference to the registry's entry, not a copy.
const InterfaceInfo& registrada(void (*registra)(), const QString& nome) {
    registra();
    return InvokableRegistry::instance().interfaceInfo(nome);
}

// Serves twice: as the parameters of averbaATM after the three credentials, and as the measure for
// the number of values a caller passes. The names are registered exactly as spelt here, and
// callers supply values by position, so correcting, moving or inserting a name changes the
// operation for every caller. Placa, for example, is the eighth name and takes valores[7].
const QStringList kCamposAverbaATM{
    "Serie", "Numero", "UFOrigem", "UFDestino", "Urbano", "TipoMercadoria", "ValorMercadoria", "Placa",
    "CodigoLiberacao", "CPFMotorista", "CNPJEmissor", "OCD", "IC", "RI", "TranspProprio", "DataEmissao", "TipoDocto",
    "TipoTransporte", "TipoMovimento", "TaxaRCFDC", "PercursoComplementar", "PercursoComplementarTransporte",
    "PercursoComplementarUFOrigem", "PercursoComplementarUFDestino", "RGMotorista", "Ramo", "Filial", "Rastreado",
    "Escolta", "Observacoes", "ValorContainner", "ValorAcessorios", "MeiosProprios", "DataEmbarque", "ValorFrete",
    "ValorDespesas", "ValorImpostos", "ValorLucrosEsperados", "ValorAvarias", "CodigoDaMercadoria", "HoraEmbarque",
    "CEPOrigem", "CEPDestino", "CNPJDDR", "MercadoriaNova", "TipoDeViagem"};

}  // namespace

// ------------------------------------------------------------------ freight payment

QString NamespacePamCard() { return EnderecoServico("ZORVE_PAMCARD_NAMESPACE", "http://pamcard.invalid"); }

void RegistraWS_PamCard() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished. If the block throws, the flag
    // stays unset and the next call runs all of it again. The namespace is read inside, so a
    // setting changed after registration no longer affects the registered service.
    std::call_once(once, [] {
        const QString ns = NamespacePamCard();
        const QString nome = QStringLiteral("WSTransacional");
        InvokableRegistry& r = InvokableRegistry::instance();
        InterfaceInfo intf;
        intf.name = nome;
        intf.operations = {{QStringLiteral("execute"), {{QStringLiteral("arg0"), TypeRef::classType(QStringLiteral("requestTO"))}},
                            TypeRef::arrayType(QStringLiteral("responseTO"))}};
        r.registerInterface(std::move(intf), ns, QString());
        r.registerInvokeOptions(nome, ioDocument);
        // The result is named "return" here, and the parameter entry for "return" below refers to
        // it by that name; the two strings have to change together.
        r.registerMethodInfo(nome, QStringLiteral("execute"), QStringLiteral(R"([ReturnName="return"])"),
                             ParamFlag::Optional | ParamFlag::Unqualified);
        r.registerParamInfo(nome, QStringLiteral("execute"), QStringLiteral("arg0"), {}, ParamFlag::Unqualified);
        r.registerParamInfo(nome, QStringLiteral("execute"), QStringLiteral("return"), QStringLiteral(R"([ArrayItemName="fields"])"),
                            ParamFlag::Unqualified);

        TypeRegistry& tipos = TypeRegistry::instance();
        // The same array type describes both the operation's result and the `fields` member of the
        // request, so a change to it affects both directions. Its elements are fieldTO, referred
        // to by name and registered last in this block.
        tipos.registerXSInfo(ArrayInfo{QStringLiteral("responseTO"), ns, {}, TypeRef::classType(QStringLiteral("fieldTO"))});
        tipos.registerXSClass({QStringLiteral("requestTO"), ns, {},
                               {{QStringLiteral("context"), kTexto, Mark::Opt | Mark::Unqualified},
                                {QStringLiteral("fields"), TypeRef::arrayType(QStringLiteral("responseTO")),
                                 Mark::Opt | Mark::Unbounded | Mark::Nil | Mark::Unqualified, QStringLiteral("fields")}}});
        tipos.registerXSClass({QStringLiteral("fieldTO"), ns, {},
                               {{QStringLiteral("key"), kTexto, Mark::Opt | Mark::Unqualified},
                                {QStringLiteral("value"), kTexto, Mark::Opt | Mark::Unqualified}}});
    });
}

WSTransacional::WSTransacional(const QString& url, net::HttpOptions options)
    : client_(registrada(RegistraWS_PamCard, QStringLiteral("WSTransacional")), url, options) {}

// Remotable objects are created by their registered type names and filled by member name, so these
// strings have to match the registration above, which the constructor has already run.
std::vector<fieldTO> WSTransacional::execute(const QString& context, const std::vector<fieldTO>* fields) {
    auto pedido = Remotable::create(QStringLiteral("requestTO"));
    pedido->set(QStringLiteral("context"), context);
    // A null pointer leaves the member unset, while a pointer to an empty vector sets it to an
    // array without items.
    if (fields) {
        std::vector<Value> itens;
        for (const fieldTO& f : *fields) {
            auto campo = Remotable::create(QStringLiteral("fieldTO"));
            campo->set(QStringLiteral("key"), f.key);
            campo->set(QStringLiteral("value"), f.value);
            // The object is handed over here, so its members have to be set before this line.
            itens.emplace_back(std::move(campo));
        }
        pedido->set(QStringLiteral("fields"), Value::array(std::move(itens)));
    }
    // Filled by moving, because a braced initialiser list would copy the value.
    std::vector<Value> args;
    args.emplace_back(std::move(pedido));
    const Value retorno = client_.invoke(QStringLiteral("execute"), args);
    std::vector<fieldTO> resposta;
    // Items that hold no object are skipped, so the result can be shorter than the answer's list:
    // three items of which one holds no object give two pairs. The order of the rest is kept.
    for (const Value& item : retorno.items())
        if (const Remotable* campo = item.object())
            resposta.push_back({campo->text(QStringLiteral("key")), campo->text(QStringLiteral("value"))});
    return resposta;
}

// ------------------------------------------------------------------ meat cuts

QString NamespaceSafeTrace() {
    // EnderecoServico strips trailing slashes and one is added back, so the namespace ends in
    // exactly one "/" whether the setting was written with none, one or two.
    return EnderecoServico("ZORVE_SAFETRACE_NAMESPACE", "http://safetrace.invalid") + u'/';
}

void RegistraWSIntegracaoSafeTrace() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QString nome = QStringLiteral("LeitorCarnesWS");
        InterfaceInfo intf;
        intf.name = nome;
        intf.operations = {operacaoDeTextos(QStringLiteral("xml"), {"xml", "codigoEmpresa", "senha"}, {"senha"})};
        InvokableRegistry::instance().registerInterface(std::move(intf), NamespaceSafeTrace(), QStringLiteral("UTF-8"));
        InvokableRegistry::instance().registerInvokeOptions(nome, ioDocument);
    });
}

LeitorCarnesWS::LeitorCarnesWS(const QString& url, net::HttpOptions options)
    : client_(registrada(RegistraWSIntegracaoSafeTrace, QStringLiteral("LeitorCarnesWS")), url, options) {}

QString LeitorCarnesWS::xml(const QString& xml, const QString& codigoEmpresa, const QString& senha) {
    return texto(client_.invoke(QStringLiteral("xml"), textos({xml, codigoEmpresa, senha})));
}

// ------------------------------------------------------------------ invoices

void RegistraInvoiceCareServices1() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Written out by hand because operacaoDeTextos makes each parameter a string and tipoNfe
        // is an integer. The Secret flag on Password therefore has to be given here too.
        OperationInfo listagem{QStringLiteral("ObterListagemNFe"),
                               {{QStringLiteral("userName"), kTexto}, {QStringLiteral("Password"), kTexto, ParamFlag::Secret},
                                {QStringLiteral("tipoNfe"), TypeRef::simple(XsKind::Int)}, {QStringLiteral("PeriodoMesAno"), kTexto}},
                               kTexto};
        registraNoNamespaceServico(
            QStringLiteral("InvoiceCareServicesSoap"),
            {operacaoDeTextos(QStringLiteral("ObterDadosNFe"), {"userName", "Password", "chaveNFe"}, {"Password"}), listagem});
    });
}

InvoiceCareServicesSoap::InvoiceCareServicesSoap(const QString& url, net::HttpOptions options)
    : client_(registrada(RegistraInvoiceCareServices1, QStringLiteral("InvoiceCareServicesSoap")), url, options) {}

QString InvoiceCareServicesSoap::ObterDadosNFe(const QString& userName, const QString& Password, const QString& chaveNFe) {
    return texto(client_.invoke(QStringLiteral("ObterDadosNFe"), textos({userName, Password, chaveNFe})));
}

QString InvoiceCareServicesSoap::ObterListagemNFe(const QString& userName, const QString& Password, int tipoNfe,
                                                  const QString& PeriodoMesAno) {
    // The braced list keeps tipoNfe an integer value, as its parameter is declared; textos would
    // accept only strings.
    return texto(client_.invoke(QStringLiteral("ObterListagemNFe"), {userName, Password, tipoNfe, PeriodoMesAno}));
}

// ------------------------------------------------------------------ routes

void RegistraU_RoterizacaoVisilogWS() {
    static std::once_flag once;
    std::call_once(once, [] {
        registraNoNamespaceServico(
            QStringLiteral("VisiLog_Rotas_PRO_WSSoap"),
            {operacaoDeTextos(QStringLiteral("getRotas"), {"SeacAut", "Lote", "status", "codRota", "date"}, {"SeacAut"}),
             operacaoDeTextos(QStringLiteral("deletePedidosLote"), {"SeacAut", "Lote", "Justificativa"}, {"SeacAut"}),
             operacaoDeTextos(QStringLiteral("getRotasPer"), {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"},
                              {"SeacAut"})});
    });
}

VisiLog_Rotas_PRO_WSSoap::VisiLog_Rotas_PRO_WSSoap(const QString& url, net::HttpOptions options)
    : client_(registrada(RegistraU_RoterizacaoVisilogWS, QStringLiteral("VisiLog_Rotas_PRO_WSSoap")), url, options) {}

QString VisiLog_Rotas_PRO_WSSoap::getRotas(const QString& SeacAut, const QString& Lote, const QString& status,
                                           const QString& codRota, const QString& date) {
    return texto(client_.invoke(QStringLiteral("getRotas"), textos({SeacAut, Lote, status, codRota, date})));
}

QString VisiLog_Rotas_PRO_WSSoap::deletePedidosLote(const QString& SeacAut, const QString& Lote, const QString& Justificativa) {
    return texto(client_.invoke(QStringLiteral("deletePedidosLote"), textos({SeacAut, Lote, Justificativa})));
}

QString VisiLog_Rotas_PRO_WSSoap::getRotasPer(const QString& SeacAut, const QString& Lote, const QString& status,
                                              const QString& codRota, const QString& dateI, const QString& dateF) {
    // Six values for six declared parameters. dateI and dateF are plain strings passed on as
    // received, so their format and order are up to the caller.
    return texto(client_.invoke(QStringLiteral("getRotasPer"), textos({SeacAut, Lote, status, codRota, dateI, dateF})));
}

// ------------------------------------------------------------------ cargo insurance

void RegistraU_AverbacaoSeguroATM() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QString nome = QStringLiteral("ATMWebSvrPortType");
        // Every operation of this service begins with these three parameters, so each client
        // method has to pass usuario, senha and codatm first. Only senha is masked in logs.
        const QStringList credenciais{"usuario", "senha", "codatm"};
        const QStringList secretos{"senha"};
        InterfaceInfo intf;
        intf.name = nome;
        intf.operations = {
            operacaoDeTextos(QStringLiteral("averbaCTe"), credenciais + QStringList{"xmlCTe"}, secretos),
            operacaoDeTextos(QStringLiteral("averbaCTe20"), credenciais + QStringList{"xmlCTe"}, secretos),
            operacaoDeTextos(QStringLiteral("averbaNFe"), credenciais + QStringList{"xmlNFe"}, secretos),
            operacaoDeTextos(QStringLiteral("averbaNFe20"), credenciais + QStringList{"xmlNFe"}, secretos),
            operacaoDeTextos(QStringLiteral("averbaATM"), credenciais + kCamposAverbaATM, secretos),
            operacaoDeTextos(QStringLiteral("listaErros"), credenciais, secretos),
            operacaoDeTextos(QStringLiteral("AddBackMail"),
                             credenciais + QStringList{"aplicacao", "assunto", "remetentes", "destinatarios", "corpo",
                                                       "chave", "chaveresp"},
                             secretos)};
        InvokableRegistry::instance().registerInterface(std::move(intf), QStringLiteral("urn:ATMWebSvr"),
                                                        QStringLiteral("ISO-8859-1"));
        // The placeholder stands for the operation's name, so the action of averbaCTe ends in
        // "#averbaCTe".
        InvokableRegistry::instance().registerDefaultSOAPAction(nome, QStringLiteral("urn:ATMWebSvr#%operationName%"));
    });
}

ATMWebSvrPortType::ATMWebSvrPortType(const QString& url, net::HttpOptions options)
    : client_(registrada(RegistraU_AverbacaoSeguroATM, QStringLiteral("ATMWebSvrPortType")), url, options) {}

QString ATMWebSvrPortType::averbaCTe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) {
    return texto(client_.invoke(QStringLiteral("averbaCTe"), textos({usuario, senha, codatm, xmlCTe})));
}

QString ATMWebSvrPortType::averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) {
    return texto(client_.invoke(QStringLiteral("averbaCTe20"), textos({usuario, senha, codatm, xmlCTe})));
}

QString ATMWebSvrPortType::averbaNFe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe) {
    return texto(client_.invoke(QStringLiteral("averbaNFe"), textos({usuario, senha, codatm, xmlNFe})));
}

QString ATMWebSvrPortType::averbaNFe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe) {
    return texto(client_.invoke(QStringLiteral("averbaNFe20"), textos({usuario, senha, codatm, xmlNFe})));
}

QString ATMWebSvrPortType::averbaATM(const QString& usuario, const QString& senha, const QString& codatm,
                                     const QStringList& valores) {
    // A missing or extra value would shift the later ones onto the wrong parameters, so a list
    // that does not hold exactly 46 values is refused before anything is sent. Only the number is
    // checked: values in the wrong order pass.
    if (valores.size() != kCamposAverbaATM.size())
        throw std::invalid_argument("averbaATM takes " + std::to_string(kCamposAverbaATM.size()) + " values");
    // The credentials go in front, making 49 values in the order of registration.
    return texto(client_.invoke(QStringLiteral("averbaATM"), textos(QStringList{usuario, senha, codatm} + valores)));
}

QString ATMWebSvrPortType::listaErros(const QString& usuario, const QString& senha, const QString& codatm) {
    return texto(client_.invoke(QStringLiteral("listaErros"), textos({usuario, senha, codatm})));
}

QString ATMWebSvrPortType::AddBackMail(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& aplicacao, const QString& assunto, const QString& remetentes,
                                       const QString& destinatarios, const QString& corpo, const QString& chave,
                                       const QString& chaveresp) {
    // Three credentials and seven message values, in the order in which the registration appends
    // them.
    return texto(client_.invoke(QStringLiteral("AddBackMail"), textos({usuario, senha, codatm, aplicacao, assunto, remetentes,
                                                                       destinatarios, corpo, chave, chaveresp})));
}
