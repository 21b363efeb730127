#pragma once
// The tables the payment modality window is built and configured from: the banks with a fixed
// entry-form list, their control families (one row per family, one name per bank), their
// entry-form items, the service-type choices and the screen rules by entry form.
#include <QString>
#include <QStringList>

#include <vector>

namespace ModalidadeTabelas {

// The banks with a fixed entry-form list, in the order of the name columns below.
constexpr int kBancos = 7;
struct Banco {
    int codigo;
    const char* aba;      // tab of PageControl1
    const char* legenda;  // its caption
    const char* paginas;  // inner page control
};
extern const Banco kBanco[kBancos];
// The index of a paying bank in kBanco (237 only with the "CNAB 240" layout), or -1.
int ChaveDoBanco(int codigo, const QString& leiaute);

enum class Tipo { Pagina, Edit, Texto, Data, Radio, Combo, Memo, Check, Botao, Rotulo, Layout, CodBar };

// One control family: where it lives (a page family, or "" for the top of the bank tab), the
// panel holding it and the control, each named per bank ("" where the bank has none).
struct Familia {
    const char* pagina;  // "credito", "boletos", "tributos", "veiculo", "codbar", "pix", ""
    Tipo tipo;
    const char* campo;
    const char* legenda;
    const char* lista;  // the choices (a key of Escolhas) of a radio group
    const char* painel[kBancos];
    const char* nome[kBancos];
};
extern const std::vector<Familia> kFamilias;

// The inner pages of each bank, by page family.
struct Pagina {
    const char* familia;
    const char* legenda;
    const char* nome[kBancos];
};
extern const std::vector<Pagina> kPaginas;

// The choices of a radio group: values and captions.
struct Escolhas {
    QStringList valores;
    QStringList legendas;
};
Escolhas EscolhasDe(const QString& lista);

// The entry-form items of a bank's combo box (the stored texts) and their codes.
struct Item {
    const char* texto;
    const char* codigo;
};
const std::vector<Item>& ItensDoBanco(int chave);

// One screen rule: for the bank's entry forms listed, the page to show ("" unchanged), the
// payee panels (-1 unchanged, 0 hidden, 1 shown) and the controls to show ('+'), hide ('-'),
// enable ('a'), disable ('d') or caption ('='). Every rule whose forms hold the entry form
// applies, in order.
struct Acao {
    char tipo;
    const char* nome;
    const char* texto = nullptr;
};
struct RegraPagina {
    int chave;
    QStringList formas;
    const char* pagina;
    int favorecido;
    int dados;
    std::vector<Acao> acoes;
};
extern const std::vector<RegraPagina> kRegrasPagina;

// A state of a control (or of one choice of a radio group, "group:value") that every entry
// form of the bank sets: enabled or visible exactly when the form is (or, with `fora`, is not)
// in the list.
struct RegraEstado {
    int chave;
    const char* nome;
    bool visivel;  // false: enabled
    QStringList formas;
    bool fora;
};
extern const std::vector<RegraEstado> kRegrasEstado;

}  // namespace ModalidadeTabelas
