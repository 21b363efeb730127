#pragma once
// The code-with-lookup fields of the parameters detail window: one line each, read by the
// layout (caption, names), by the lookup button (list, result, preset) and by the edit's
// exit (description or the field's own rule).

enum class TRegraSaida {
    Descreve,           // description by key from the register; unknown gives empty
    Especie,            // also the title species' stored key
    OcorrenciaAcerto,   // ValidarOcorrenciaAcerto
    Complemento,        // a complement category, or refused and emptied
    OcorrenciaTFSA,     // an occurrence that deducts from the settlement
    IndiceTFSA,         // describe after putting the row in edit
    Destino,            // dead-animal destination, not a rendering one
    Qualidade,          // dead-animal quality
    Motivo,             // active disqualification reason
    Classificacao,      // automated classification API or standard quality
    Movimento,          // stock movement type of the member's operation
    Layout,             // label layout: inactive refused
    IndiceFundesa,      // Fundesa index with today's quote
    UnidadeMedida,      // entry-note unit; "KG" allows grouping by unit value
    Historico,          // accounting history and its stored key
    TipoImposto,        // entry tax type, never 1 to 4
    EmpresaCobranca,    // described only while the row's company has a name
};

// When the lookup button moves the focus to the code edit.
enum class TFocoPesquisa { Antes, AposEscolha, SePuder, Nunca };

// What F3 in the code edit does besides pressing an enabled button.
enum class TTeclaF3 { Botao, BotaoVisivel, Saida };

struct TMembroCodigo {
    int numero;
    const char* rotulo;      // the caption beside the edit
    const char* coluna;      // the code column
    const char* descricao;   // the description column shown beside it
    const char* edit;        // the edit's name; the code column when null
    const char* lista;       // the lookup's SELECT; null for the commitment list
    int resultado = 1;       // column returned by the lookup
    int campo = 1;           // preset search field
    int operador = 1;        // preset operator
    bool semBusca = false;   // the dialog shows no search bar
    TRegraSaida regra = TRegraSaida::Descreve;
    const char* tabela = nullptr;  // the exit's register, description column, key, condition
    const char* campoDescricao = nullptr;
    const char* chave = nullptr;
    const char* condicao = nullptr;
    TFocoPesquisa foco = TFocoPesquisa::Antes;
    TTeclaF3 f3 = TTeclaF3::Botao;
    // Tax types: the refusals; other rules with messages keep theirs in the rule.
    const char* naoCadastrado = nullptr;
    const char* naoEntrada = nullptr;
    const char* invalido = nullptr;
    bool limpaDescricaoSeInvalido = false;
    // Destinations and qualities: whether a refused code is cleared.
    bool limpaRecusado = false;
};

// The member whose code column is `coluna` (the caller's own constant: it exists).
const TMembroCodigo& MembroCodigo(const char* coluna);
// Every member: the 45 registers and the 7 tax types.
const TMembroCodigo* MembrosCodigo(int& quantidade);
