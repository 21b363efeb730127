-- The socio-environmental monitoring service: which API the purchase parameters name, the
-- main API a resource's own API row may belong to, and the service's ids of properties,
-- links and producers.

-- An API row may stand for another one (its main API): the resources of both serve it.
ALTER TABLE zorve_mat.integracao_api ADD COLUMN IF NOT EXISTS id_integracao_api_principal numeric(10)
  REFERENCES zorve_mat.integracao_api (id_integracao_api);

-- The monitoring API of a company; the lowest of all companies is the one the client uses.
ALTER TABLE zorve_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS niceplanet_id_api numeric(10)
  REFERENCES zorve_mat.integracao_api (id_integracao_api);

-- The service's id of a property and of its producer-property link.
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS codigo_fazenda_integracao varchar(60);
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS id_integracao_vinculo varchar(60);

-- The service's id of a producer.
ALTER TABLE zorve_pec.pecuarista ADD COLUMN IF NOT EXISTS id_integracao varchar(60);

-- "Arquivo Proprietario - " and "Ordem Compra Gado - " followed by an id.
ALTER TABLE zorve_mat.integracao_log ALTER COLUMN identificador TYPE varchar(100);
