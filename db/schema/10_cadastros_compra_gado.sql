-- Registers the cattle purchase orders point to: companies a user may work for, production
-- lines, buyers, currencies, carriers, producers and their rural properties, slaughter
-- destinations, cattle species and the warehouses of stock of others.

-- Companies a database user may work for (ZORVE.PERMISSAO_EMPRESA). User names upper-case.
CREATE TABLE IF NOT EXISTS zorve.usuario_empresa (
  usuario        varchar(128) NOT NULL,
  codigo_empresa numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  PRIMARY KEY (usuario, codigo_empresa)
);

CREATE TABLE IF NOT EXISTS zorve_pcp.linha_producao (
  id_linha_producao          numeric(10) PRIMARY KEY,
  codigo_empresa             numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  descricao                  varchar(60) NOT NULL,
  ativa                      numeric(1) NOT NULL DEFAULT 1,
  tipo_processo              varchar(1) NOT NULL DEFAULT 'M',
  pesagem_item_recebimento   numeric(1) NOT NULL DEFAULT 0,
  utiliza_integ_api_korbinel numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS linha_producao_empresa ON zorve_pcp.linha_producao (codigo_empresa);

CREATE TABLE IF NOT EXISTS zorve_rh.funcionario (
  codigo_funcionario numeric(10) PRIMARY KEY,
  nome               varchar(100) NOT NULL,
  codigo_empresa     numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  ativo              numeric(1) NOT NULL DEFAULT 1
);

-- Currency and price indexes; 1 is the national currency.
CREATE TABLE IF NOT EXISTS zorve_fin.indice (
  codigo_indice numeric(10) PRIMARY KEY,
  descricao     varchar(60) NOT NULL,
  simbolo       varchar(5)
);

CREATE TABLE IF NOT EXISTS zorve_ven.transportadora (
  sequencial_transportadora numeric(10) PRIMARY KEY,
  razao_social              varchar(100) NOT NULL,
  cnpj                      varchar(18)
);

-- The producer (rancher) side of an entity. id_pecuarista is the entity's id.
CREATE TABLE IF NOT EXISTS zorve_pec.pecuarista (
  id_pecuarista            numeric(10) PRIMARY KEY REFERENCES zorve_ven.entidade (id_entidade),
  tipo_entidade            varchar(1) NOT NULL DEFAULT 'F' CHECK (tipo_entidade IN ('F', 'J')),
  cpf_cnpj                 varchar(14),   -- digits only
  rg_inscricao             varchar(20),
  uf                       varchar(2),
  previdencia_contribuicao varchar(1)     -- 'I' individual, 'S' special insured
);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_propriedade_rural;
CREATE TABLE IF NOT EXISTS zorve_pec.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_propriedade_rural'),
  id_entidade          numeric(10) NOT NULL REFERENCES zorve_ven.entidade (id_entidade),
  descricao            varchar(100) NOT NULL,
  cep                  varchar(9) REFERENCES zorve_fin.cep (cep),
  numero_car           varchar(60),   -- rural environmental registry
  cnpj_propriedade     varchar(18),
  latitude             numeric(12,8),
  longitude            numeric(12,8)
);
CREATE INDEX IF NOT EXISTS propriedade_rural_entidade ON zorve_pec.propriedade_rural (id_entidade);

-- Road distance of a property to a company's plant, dirt and paved
-- (PKG_PROPRIEDADE_RURAL_DISTANC).
CREATE TABLE IF NOT EXISTS zorve_pec.propriedade_rural_distanc (
  id_propriedade_rural numeric(10) NOT NULL REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural),
  codigo_empresa       numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  distancia_terra      numeric(10,2) NOT NULL DEFAULT 0,
  distancia_asfalto    numeric(10,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (id_propriedade_rural, codigo_empresa)
);

-- Blocks and releases of a property; the latest row (highest data) is its state.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_historico_bloqueio_propriedade;
CREATE TABLE IF NOT EXISTS zorve_pec.historico_bloqueio_propriedade (
  id_historico_bloqueio numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_historico_bloqueio_propriedade'),
  id_propriedade_rural  numeric(10) NOT NULL REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural),
  data                  timestamp(0) NOT NULL,
  tipo                  varchar(1) NOT NULL CHECK (tipo IN ('B', 'L')),   -- blocked, released
  situacao_aprovacao    varchar(1),                                        -- 'A' approved
  motivo                varchar(500)
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_propriedade_data
  ON zorve_pec.historico_bloqueio_propriedade (id_propriedade_rural, data DESC);

-- Slaughter destinations ("procedência").
CREATE TABLE IF NOT EXISTS zorve_pec.destino_abate (
  id_destino_abate              numeric(10) PRIMARY KEY,
  sigla                         varchar(10) NOT NULL,
  descricao                     varchar(100) NOT NULL,
  exige_conferencia_assinatura  numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zorve_pec.especie_gado (
  id_especie_gado numeric(10) PRIMARY KEY,
  descricao       varchar(60) NOT NULL,
  sexo            varchar(1) CHECK (sexo IN ('M', 'F'))
);

-- Warehouses; terceiros = 2 keeps stock of others, for the related entity.
CREATE TABLE IF NOT EXISTS zorve_mat.almoxarifado (
  codigo_almoxarifado     numeric(10) PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  codigo_empresa          numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  terceiros               numeric(1) NOT NULL DEFAULT 0,
  id_entidade_relacionada numeric(10) REFERENCES zorve_ven.entidade (id_entidade)
);
CREATE INDEX IF NOT EXISTS almoxarifado_entidade ON zorve_mat.almoxarifado (id_entidade_relacionada);
CREATE OR REPLACE VIEW zorve_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, descricao, codigo_empresa, terceiros, id_entidade_relacionada
    FROM zorve_mat.almoxarifado;

CREATE TABLE IF NOT EXISTS zorve_mat.endereco_almoxarifado (
  codigo_almoxarifado numeric(10) NOT NULL REFERENCES zorve_mat.almoxarifado (codigo_almoxarifado),
  endereco            varchar(30) NOT NULL,
  PRIMARY KEY (codigo_almoxarifado, endereco)
);
