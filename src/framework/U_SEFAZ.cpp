/*
 * Looks up a taxpayer's registration by CNPJ and state and lets the user choose which address to
 * keep. ConsultaNovoCNPJ opens the dialog; its proceed button runs ConsultaCNPJ, which gets the
 * reply through ObtemCadastro, from a one-day database cache or else from the document manager
 * over HTTP. leRegistro reads the fields by plain text search, without an XML parser. validaCep
 * then looks up the postal code to offer a second address, and the confirm button stores the
 * choice. XMLCadastro holds the record and _Resultado the outcome, both reset by Inicializa.
 */
#include "framework/U_SEFAZ.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_FuncoesTexto.h"
#include "framework/U_CEP.h"
#include "platform/db/Query.h"
#include "platform/secret/SecretStore.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

// Fills cmbUF; the chosen code goes unchanged into the request and the cache key.
const QStringList kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                          "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// Replies longer than this are used but not cached (the cache column's size).
constexpr int kTamanhoMaximoCache = 4000;

// Whether the text holds an element of that name (an opening and a closing tag).
bool temElemento(const QString& tag, const QString& xml) {
    // The name must be followed by a closing bracket or a space, so a longer name that begins the
    // same way does not count. An element written as a single self-closing tag counts as absent.
    return (xml.contains(u'<' + tag + u'>') || xml.contains(u'<' + tag + u' ')) && xml.contains(QStringLiteral("</") + tag + u'>');
}

// The insides of every element of that name, in order.
QStringList elementos(const QString& tag, const QString& xml) {
    // Each round reads the first element of the remaining text and moves de past its closing tag.
    // Two elements with a one-letter name and one character of content each take 16 characters:
    // the first closing tag is at 4 and is 4 long, so de becomes 8, then 16, where nothing is
    // left. Elements of the same name must not be nested, because the first closing tag ends the
    // element.
    QStringList lista;
    const QString fim = QStringLiteral("</") + tag + u'>';
    qsizetype de = 0;
    for (;;) {
        const QString resto = xml.mid(de);
        const QString valor = TF_SEFAZ::GetValueTag(tag, resto);
        const qsizetype fecha = resto.indexOf(fim);
        if (fecha < 0 || !temElemento(tag, resto)) break;
        lista << valor;
        de += fecha + fim.size();
    }
    return lista;
}

}  // namespace

// Replaces named and numeric HTML entities in one pass. A replaced character is not scanned again,
// so doubly escaped text loses one level only. Whatever is not recognised is copied as it stands.
QString DecodificaEntidadesHtml(const QString& texto) {
    static const QHash<QString, QChar> nomes = [] {
        QHash<QString, QChar> h{{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}};
        // HTML's Latin-1 names, U+00A0 to U+00FF in order.
        const QStringList latin1 = QStringLiteral(
            "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 sup3 "
            "acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc Atilde "
            "Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc "
            "Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde auml "
            "aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute ocirc "
            "otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml").split(u' ');
        // The position in the list gives the code: Ccedil, at index 39, becomes U+00C7. A name
        // added, dropped or moved would shift all that follow. Lookups are case-sensitive, which
        // keeps Agrave and agrave apart.
        for (int i = 0; i < latin1.size(); ++i) h.insert(latin1[i], QChar(0xA0 + i));
        return h;
    }();
    QString saida;
    saida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const qsizetype fim = texto[i] == u'&' ? texto.indexOf(u';', i) : -1;
        // Requires at least one and at most nine characters between the ampersand and the
        // semicolon, enough for the names above and the largest numeric code. It keeps a lone
        // ampersand from being paired with a semicolon much further on.
        if (fim > i + 1 && fim - i <= 10) {
            const QString nome = texto.mid(i + 1, fim - i - 1);
            bool ok = false;
            uint codigo = 0;
            if (nome.startsWith(QLatin1String("#x")) || nome.startsWith(QLatin1String("#X")))
                codigo = nome.mid(2).toUInt(&ok, 16);
            else if (nome.startsWith(u'#'))
                codigo = nome.mid(1).toUInt(&ok, 10);
            // Zero and numbers beyond the Unicode range are not converted; they match no name
            // either, so their text stays unchanged.
            if (ok && codigo > 0 && codigo <= 0x10FFFF) {
                saida += QString::fromUcs4(reinterpret_cast<const char32_t*>(&codigo), 1);
                // Leaves i on the semicolon, which the loop's increment then steps over.
                i = fim;
                continue;
            }
            if (const auto it = nomes.constFind(nome); it != nomes.constEnd()) {
                saida += *it;
                i = fim;
                continue;
            }
        }
        saida += texto[i];
    }
    return saida;
}

struct TF_SEFAZ::Configuracao {
    // The CNPJ of the company that asks, not the one being looked up.
    QString cgc;
    QString base;
    QString grupo;
    QString usuario;
    QString senha;  // as stored: opened only when the manager is called
};

TF_SEFAZ::TF_SEFAZ(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(tr("Consulta Cadastro"));
    OpcoesHttp.readTimeoutMs = 12000;

    cmbUF = new QComboBox(this);
    cmbUF->setObjectName(QStringLiteral("cmbUF"));
    cmbUF->addItems(kUFs);
    cmbUF->setEditable(false);
    // No state is preselected, so the user has to choose one.
    cmbUF->setCurrentIndex(-1);
    LTipoDocumento = new QLabel(this);
    LTipoDocumento->setObjectName(QStringLiteral("LTipoDocumento"));
    edDocumento = new QLineEdit(this);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setReadOnly(true);
    B_Prosseguir = new QPushButton(tr("&Prosseguir"), this);
    B_Prosseguir->setObjectName(QStringLiteral("B_Prosseguir"));
    LProgresso = new QLabel(tr("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."), this);
    LProgresso->setObjectName(QStringLiteral("LProgresso"));
    LProgresso->setWordWrap(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    L_nome = new QLabel(Panel1);
    L_nome->setObjectName(QStringLiteral("L_nome"));
    R_endereco1 = new QRadioButton(Panel1);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    L_cep = new QLabel(Panel1);
    L_cep->setObjectName(QStringLiteral("L_cep"));
    R_endereco2 = new QRadioButton(tr("Endereço referente ao CEP:"), Panel1);
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    B_Confirmar = new QPushButton(tr("C&onfirmar"), Panel1);
    B_Confirmar->setObjectName(QStringLiteral("B_Confirmar"));
    auto* painel = new QVBoxLayout(Panel1);
    for (QWidget* w : std::initializer_list<QWidget*>{L_nome, R_endereco1, L_cep, R_endereco2, B_Confirmar}) painel->addWidget(w);

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(tr("UF"), this), 0, 0);
    grade->addWidget(cmbUF, 0, 1);
    grade->addWidget(LTipoDocumento, 1, 0);
    grade->addWidget(edDocumento, 1, 1);
    grade->addWidget(B_Prosseguir, 1, 2);
    grade->addWidget(LProgresso, 2, 0, 1, 3);
    grade->addWidget(Panel1, 3, 0, 1, 3);
    resize(480, 330);
    // The full height, with the result panel; showEvent subtracts the panel from it and
    // B_ProsseguirClick restores it.
    v_Height = height();

    _F_CEP = new TF_CEP(this);
    connect(B_Prosseguir, &QPushButton::clicked, this, guard([this] { B_ProsseguirClick(); }));
    connect(B_Confirmar, &QPushButton::clicked, this, guard([this] { B_ConfirmarClick(); }));
}

TF_SEFAZ::~TF_SEFAZ() = default;

QString TF_SEFAZ::NomeDocumento() const {
    switch (_TipoDocumento) {
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    default: return QStringLiteral("CNPJ");
    }
}

bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }

// Returns the inside of the first element of that name, with or without attributes, whichever
// opening tag comes first. For a plain UF tag at position 10 the content starts at 10 + 2 + 2 =
// 14, the last 2 being the brackets. A missing, unclosed or empty element gives an empty string,
// so callers that must tell these apart use temElemento.
QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML) {
    qsizetype abre = sXML.indexOf(u'<' + sTag + u'>');
    qsizetype inicio = abre < 0 ? -1 : abre + sTag.size() + 2;
    if (const qsizetype comAtributos = sXML.indexOf(u'<' + sTag + u' '); comAtributos >= 0 && (abre < 0 || comAtributos < abre)) {
        const qsizetype fecha = sXML.indexOf(u'>', comAtributos);
        inicio = fecha < 0 ? -1 : fecha + 1;
    }
    const qsizetype fim = sXML.indexOf(QStringLiteral("</") + sTag + u'>');
    if (inicio < 0 || fim < inicio) return {};
    return sXML.mid(inicio, fim - inicio);
}

// Clears what an earlier query left. The -1 is also what ConsultaNovoCNPJ returns if the user
// closes the dialog without running a query.
void TF_SEFAZ::Inicializa(double CodigoEmpresa) {
    _CodigoEmpresa = CodigoEmpresa;
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

void TF_SEFAZ::progresso(const QString& texto) {
    LProgresso->setText(texto);
    // Lets the label repaint before the blocking call that usually follows. User input is held
    // back, so a second click on a button cannot start another query from inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- fetching ------------------------------------------------------------------------------

TXMLCadastro TF_SEFAZ::ObtemCadastro(const QString& documento, const QString& uf) {
    // Reads the connection settings, gets the reply and parses its first record. Errors from the
    // cache, the request or the parsing come back as MotivoRetorno with an empty SituacaoRetorno.
    // The settings query stands outside the try block, so its errors go to the caller. The company
    // is the one the SQL function returns, not _CodigoEmpresa.
    TXMLCadastro r;
    db::Query config(Data_Base(), {QStringLiteral("SELECT e.cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha"),
                                   QStringLiteral("  FROM zorve_nfe.parametros p"),
                                   QStringLiteral("  JOIN zorve_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"),
                                   QStringLiteral(" WHERE p.codigo_empresa = zorve.pkg_zorve_get_empresa()")});
    config.open();
    if (config.isEmpty()) {
        r.MotivoRetorno = tr("Parametros NFE não configurado para a empresa");
        return r;
    }
    Configuracao c;
    c.cgc = config.fieldByName(QStringLiteral("cnpj")).asString();
    const QString host = config.fieldByName(QStringLiteral("edoc_host")).asString().trimmed();
    const QString porta = config.fieldByName(QStringLiteral("edoc_porta")).asString();
    // A host stored without a scheme gets plain http; the prefix test lets https through as well.
    c.base = (host.startsWith(QLatin1String("http")) ? host : QStringLiteral("http://") + host) + u':' + porta;
    c.grupo = config.fieldByName(QStringLiteral("edoc_grupo")).asString();
    c.usuario = config.fieldByName(QStringLiteral("edoc_usuario")).asString();
    c.senha = config.fieldByName(QStringLiteral("edoc_senha")).asString();
    config.close();

    try {
        QString xml = respostaEmCache(documento, uf);
        if (xml.isEmpty()) xml = respostaDoGerenciador(c, documento, uf);
        r.XML = xml;
        // The manager reports its own failures as text instead of XML, so these words are looked
        // for before any tag is read.
        if (FindString(QStringLiteral("EXCEPTION"), xml) || FindString(QStringLiteral("EspdManNFeException"), xml)) {
            QString motivo = xml;
            // The order matters: removal ignores case, so taking out EXCEPTION first would cut the
            // end off the longer name and leave the rest of it in the message.
            for (const QString& tira : {QStringLiteral("EspdManNFeException"), QStringLiteral("EXCEPTION"),
                                        QStringLiteral("|"), QStringLiteral(";")})
                motivo.remove(tira, Qt::CaseInsensitive);
            r.MotivoRetorno = motivo;
            return r;
        }
        r.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), xml);
        r.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), xml);
        // With several records only the first is read here; ConsultaCNPJ goes through all of them
        // again from r.XML.
        leRegistro(GetValueTag(QStringLiteral("infCad"), xml), r, false);
        r.CEP = SomenteNumeros(r.CEP);
    } catch (const net::HttpError& e) {
        // Starts again from an empty record, so no half-read fields go back along with the error.
        r = TXMLCadastro{};
        r.MotivoRetorno = e.message();
    } catch (const std::exception& e) {
        r = TXMLCadastro{};
        r.MotivoRetorno = QString::fromStdString(e.what());
    }
    return r;
}

// Takes the newest reply of the last day that contains a status code and skips rows without one.
// An empty string means there is no usable reply and the manager has to be asked.
QString TF_SEFAZ::respostaEmCache(const QString& documento, const QString& uf) {
    db::Query cache(Data_Base(), {QStringLiteral("SELECT xml FROM zorve.cache_cadastro"),
                                  QStringLiteral(" WHERE cnpj = :cnpj AND uf = :uf AND data >= zorve.sysdate() - interval '1 day'"),
                                  QStringLiteral(" ORDER BY data DESC")});
    cache.paramByName(QStringLiteral("cnpj")).setAsString(documento);
    cache.paramByName(QStringLiteral("uf")).setAsString(uf);
    cache.open();
    for (; !cache.eof(); cache.next()) {
        const QString xml = cache.fieldByName(QStringLiteral("xml")).asString();
        if (temElemento(QStringLiteral("cStat"), xml)) return xml;
    }
    return {};
}

QString TF_SEFAZ::respostaDoGerenciador(const Configuracao& c, const QString& documento, const QString& uf) {
    net::HttpRequest pedido;
    pedido.url = c.base + QStringLiteral("/ManagerAPIWeb/nfe/conscad");
    // cnpj is the asking company and CNPJConsCad the one being looked up; swapping them would
    // query the wrong registration.
    pedido.query = {{QStringLiteral("grupo"), c.grupo}, {QStringLiteral("cnpj"), c.cgc},
                    {QStringLiteral("CNPJConsCad"), documento}, {QStringLiteral("UF"), uf}};
    pedido.headers = {{"encode", "true"}, {"cnpj", c.cgc.toUtf8()}, {"grupo", c.grupo.toUtf8()}};
    pedido.user = c.usuario;
    pedido.password = secret::SecretStore::configured().open(c.senha, QStringLiteral("zorve_nfe.parametros.edoc_senha"));
    const QString xml = QString::fromUtf8(net::HttpClient(OpcoesHttp).send(pedido).body);
    // Only replies with a status code are kept, so an error text is not served again from the
    // cache. A reply of exactly 4000 characters is still stored, one of 4001 is not.
    if (xml.size() <= kTamanhoMaximoCache && temElemento(QStringLiteral("cStat"), xml)) guardaEmCache(documento, uf, xml);
    return xml;
}

// One statement, so the purge, the replacement and the new row stand or fall together.
void TF_SEFAZ::guardaEmCache(const QString& documento, const QString& uf, const QString& xml) {
    // PostgreSQL runs both DELETE parts even though the INSERT never refers to them. The purge
    // limit, midnight two days back, is wider than the one-day limit in respostaEmCache, so it
    // removes only rows that are no longer read. The data column is left to the table to fill.
    db::Query grava(Data_Base(), {
        QStringLiteral("WITH antigos AS (DELETE FROM zorve.cache_cadastro"),
        QStringLiteral("                  WHERE data <= date_trunc('day', zorve.sysdate()) - interval '2 days'),"),
        QStringLiteral("     deste AS (DELETE FROM zorve.cache_cadastro WHERE cnpj = :cnpj AND uf = :uf)"),
        QStringLiteral("INSERT INTO zorve.cache_cadastro (cnpj, uf, xml) VALUES (:cnpj, :uf, :xml)")});
    grava.paramByName(QStringLiteral("cnpj")).setAsString(documento);
    grava.paramByName(QStringLiteral("uf")).setAsString(uf);
    grava.paramByName(QStringLiteral("xml")).setAsString(xml);
    grava.execSql();
}

// Copies one infCad block into r, decoding entities only in the free-text fields. With
// enderecoSoComEnder set, a block without an ender element leaves the address fields as the caller
// passed them.
void TF_SEFAZ::leRegistro(const QString& infCad, TXMLCadastro& r, bool enderecoSoComEnder) {
    auto valor = [&infCad](const char* tag) { return GetValueTag(QString::fromLatin1(tag), infCad); };
    auto texto = [&valor](const char* tag) { return DecodificaEntidadesHtml(valor(tag)); };
    r.SituacaoCadastro = valor("cSit");
    r.Nome = texto("xNome");
    r.Fantasia = texto("xFant");
    r.CNPJ = valor("CNPJ");
    r.IE = valor("IE");
    r.UF = valor("UF");
    r.RegimeApuracao = valor("xRegApur");
    r.CNAE = valor("CNAE");
    if (enderecoSoComEnder && !temElemento(QStringLiteral("ender"), infCad)) return;
    r.Endereco = texto("xLgr");
    // The complement is joined to the street: "Rua A" and "sala 2" become "Rua A, sala 2".
    if (const QString complemento = texto("xCpl"); !complemento.isEmpty()) r.Endereco += QStringLiteral(", ") + complemento;
    r.Numero = valor("nro");
    r.Bairro = texto("xBairro");
    if (temElemento(QStringLiteral("xMun"), infCad)) r.Cidade = texto("xMun");
    r.CEP = valor("CEP");
    const QString cMun = valor("cMun");
    // Falls back to the municipality code when the name is missing, empty or only a dash. The
    // lookup also needs r.UF, which was read above.
    if ((r.Cidade.isEmpty() || r.Cidade == QLatin1String("-")) && temElemento(QStringLiteral("cMun"), infCad))
        r.Cidade = cidadePeloCodigo(cMun, r.UF);
}

QString TF_SEFAZ::cidadePeloCodigo(const QString& cMun, const QString& uf) {
    db::Query cidade(Data_Base(), {QStringLiteral("SELECT descricao FROM zorve_fin.cidade"),
                                   QStringLiteral(" WHERE codigo_municipio_ibge = :codigo AND uf = :uf")});
    cidade.paramByName(QStringLiteral("codigo")).setValue(cMun.trimmed());
    cidade.paramByName(QStringLiteral("uf")).setAsString(uf);
    cidade.open();
    return cidade.isEmpty() ? QString() : cidade.fieldByName(QStringLiteral("descricao")).asString();
}

// Both sides are reduced to digits in SQL, so punctuation in the stored or the given document does
// not matter. Returns an empty string when the client is unknown.
QString TF_SEFAZ::inscricaoDoCliente(const QString& documento) {
    db::Query cliente(Data_Base(), {QStringLiteral("SELECT zorve.so_numero(inscricao_estadual) AS ie FROM zorve_fin.cliente"),
                                    QStringLiteral(" WHERE zorve.so_numero(cgc) = zorve.so_numero(:documento)")});
    cliente.paramByName(QStringLiteral("documento")).setAsString(documento);
    cliente.open();
    return cliente.isEmpty() ? QString() : cliente.fieldByName(QStringLiteral("ie")).asString();
}

// ---- the query -----------------------------------------------------------------------------

int TF_SEFAZ::mostraRegistro(const TXMLCadastro& r) {
    L_nome->setText(r.Nome);
    R_endereco1->setText(r.Endereco + u' ' + r.Numero + u' ' + r.Bairro + u' ' + r.Cidade + u'-' + r.UF);
    L_cep->setText(r.CEP);
    return r.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
}

// Returns 0 or 1 from mostraRegistro when a record was found, and -1 when the query failed or gave
// another status. Even then XMLCadastro keeps the reply's code, reason and text, so the caller can
// see why.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    progresso(tr("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    progresso(tr("Manager eDoc Consultando Sefaz"));

    TXMLCadastro retorno;
    try {
        retorno = ObtemCadastro(CNPJ, UF);
    } catch (const std::exception& e) {
        XMLCadastro.SituacaoRetorno.clear();
        XMLCadastro.MotivoRetorno = QString::fromStdString(e.what());
        progresso(tr("Conexão com eDoc falhou"));
        return -1;
    }
    XMLCadastro.XML = retorno.XML;
    XMLCadastro.SituacaoRetorno = retorno.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = retorno.MotivoRetorno;
    progresso(tr("Analisando retorno"));
    progresso(tr("Retorno: ") + retorno.SituacaoRetorno + QStringLiteral(" - ") + retorno.MotivoRetorno);

    // Status 111 means a single registration, which ObtemCadastro has already read completely.
    if (retorno.SituacaoRetorno == QLatin1String("111")) {
        XMLCadastro = retorno;
        XMLCadastro.CEP = CepComTraco(XMLCadastro.CEP);
        return mostraRegistro(XMLCadastro);
    }
    if (retorno.SituacaoRetorno != QLatin1String("112")) return -1;

    // Several registrations: the first active one, or the one the client is registered
    // under; else the last.
    const QString inscricao = inscricaoDoCliente(CNPJ);
    // Stays -1 if the reply announces several registrations but holds no infCad element.
    int resultado = -1;
    for (const QString& infCad : elementos(QStringLiteral("infCad"), retorno.XML)) {
        TXMLCadastro r;
        r.XML = retorno.XML;
        r.SituacaoRetorno = retorno.SituacaoRetorno;
        r.MotivoRetorno = retorno.MotivoRetorno;
        leRegistro(infCad, r, true);
        r.CEP = CepComTraco(r.CEP);
        // Each record overwrites the one before, in XMLCadastro and on the panel. With statuses 0,
        // 0 and 1 the third one ends the loop and returns 0; if the second one carries the
        // client's own state registration, the loop stops there and returns 1.
        XMLCadastro = r;
        resultado = mostraRegistro(XMLCadastro);
        if (resultado == 0 || (!inscricao.isEmpty() && r.IE == inscricao)) break;
    }
    return resultado;
}

// ---- the dialog ----------------------------------------------------------------------------

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ) {
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    exec();
    // The result comes from the last query, not from the accept or reject code of exec().
    return _Resultado;
}

void TF_SEFAZ::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(_Documento);
    Panel1->hide();
    // Opens the window without the space of the hidden panel.
    resize(width(), v_Height - Panel1->height());
}

// Runs one query and decides what follows. Results 0, 1 and 3 show the panel; -1 and 9 ask whether
// to try again, where "yes" keeps the dialog open at the state list and any other answer closes
// it. The postal code is checked only for a record that was found and has one.
void TF_SEFAZ::B_ProsseguirClick() {
    // The second address is offered only once the postal-code service has given one.
    R_endereco2->setText(tr("Endereço referente ao CEP:"));
    R_endereco2->setEnabled(false);
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->currentText());
    if ((_Resultado == 0 || _Resultado == 1) && !XMLCadastro.CEP.isEmpty()) validaCep();
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        resize(width(), v_Height);
        Panel1->show();
        // Each result starts with the registered address selected, so a choice made for an earlier
        // query is not carried over.
        R_endereco1->setChecked(true);
        B_Confirmar->setEnabled(true);
        return;
    }
    if (Dialogs::confirm(tr("Deseja efetuar nova consulta?")) == Dialogs::Button::Yes) {
        cmbUF->setFocus();
        return;
    }
    reject();
}

// Looks up the record's postal code and translates the answer into _Resultado. An unknown code
// gives 3, which still shows the panel but with the second address disabled; a failed lookup gives
// 9, which hides the found record behind the question about a new query.
void TF_SEFAZ::validaCep() {
    progresso(tr("Validando CEP..."));
    switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
    case -1:
        progresso(tr("CEP não encontrado!"));
        R_endereco2->setText(tr("CEP não encontrado!"));
        R_endereco2->setEnabled(false);
        _Resultado = 3;
        break;
    case 0: {
        const TDadosCEP& d = _F_CEP->Dados;
        progresso(tr("Escolha o endereço e clique em \"Confirmar\"."));
        R_endereco2->setText(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio + u'-' + d.UF);
        R_endereco2->setEnabled(true);
        _Resultado = 0;
        break;
    }
    default:
        progresso(tr("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente."));
        _Resultado = 9;
        break;
    }
}

// Closes the dialog with the chosen address in XMLCadastro. For the second option it reads
// _F_CEP->Dados again, which must still hold the answer of the last lookup.
void TF_SEFAZ::B_ConfirmarClick() {
    if (R_endereco2->isChecked()) {
        const TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        // The number belonged to the registered street and must not be combined with the street
        // from the postal code.
        XMLCadastro.Numero.clear();
    }
    accept();
}
