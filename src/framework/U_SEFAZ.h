#pragma once
#include "platform/net/HttpClient.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TF_CEP;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// One registration of the state taxpayer registry, as the document manager answers it.
struct TXMLCadastro {
    QString XML;               // the whole reply
    QString SituacaoRetorno;   // cStat
    QString MotivoRetorno;     // xMotivo, or the failure text
    QString SituacaoCadastro;  // cSit; "1" is active
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// "Consulta Cadastro": asks the company's NF-e document manager for a registration in
// the state taxpayer registry, with replies cached one day in ZORVE.CACHE_CADASTRO.
// `ConsultaCNPJ` runs silently; `ConsultaNovoCNPJ` is the dialog in which the user picks
// the state and the address (the registry's or the postal-code service's).
class TF_SEFAZ : public QDialog {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget* parent = nullptr);
    ~TF_SEFAZ() override;

    // 0 active, 1 registered but not active, -1 nothing found or a failure (then
    // XMLCadastro.MotivoRetorno says why). The document manager is the current company's.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // The dialog; its result when it closes: 0 confirmed (either address), 1 inactive
    // registration without a postal code to check, 3 postal code unknown to the service,
    // 9 postal-code service failure, -1 nothing found.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    void Inicializa(double CodigoEmpresa);

    QString NomeDocumento() const;
    static bool FindString(const QString& sSubString, const QString& sString);
    // The text between the first opening and the first closing tag named sTag; empty
    // unless both occur.
    static QString GetValueTag(const QString& sTag, const QString& sXML);

    TXMLCadastro XMLCadastro;
    // How the document manager is reached: read time-out 12 s, TLS verified.
    net::HttpOptions OpcoesHttp;

    QComboBox* cmbUF;
    QLabel* LTipoDocumento;
    QLineEdit* edDocumento;
    QPushButton* B_Prosseguir;
    QLabel* LProgresso;
    QFrame* Panel1;
    QLabel* L_nome;
    QRadioButton* R_endereco1;
    QLabel* L_cep;
    QRadioButton* R_endereco2;
    QPushButton* B_Confirmar;

protected:
    void showEvent(QShowEvent* event) override;
    void B_ProsseguirClick();
    void B_ConfirmarClick();

private:
    struct Configuracao;
    // The reply for a document and state: XML, SituacaoRetorno, MotivoRetorno and the
    // fields of its first registration. Failures after the configuration is read are
    // reported in MotivoRetorno.
    TXMLCadastro ObtemCadastro(const QString& documento, const QString& uf);
    QString respostaDoGerenciador(const Configuracao& c, const QString& documento, const QString& uf);
    QString respostaEmCache(const QString& documento, const QString& uf);
    void guardaEmCache(const QString& documento, const QString& uf, const QString& xml);
    // The fields of one registration (the inside of an infCad element) into `r`.
    void leRegistro(const QString& infCad, TXMLCadastro& r, bool enderecoSoComEnder);
    QString cidadePeloCodigo(const QString& cMun, const QString& uf);
    QString inscricaoDoCliente(const QString& documento);
    int mostraRegistro(const TXMLCadastro& r);
    void progresso(const QString& texto);
    void validaCep();

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    TF_CEP* _F_CEP;
    int v_Height = 0;
};

// Text with its HTML character entities (named, decimal and hexadecimal) decoded.
QString DecodificaEntidadesHtml(const QString& texto);
