-- What the payable title's lookups list: a contract's dates and value and the supplier its
-- type gives titles when the contract names none; an enrollment's year, state and student.
ALTER TABLE zorve_fin.tipo_contrato ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric(10)
  REFERENCES zorve_mat.fornecedor (codigo_fornecedor);
ALTER TABLE zorve_fin.contrato ADD COLUMN IF NOT EXISTS data timestamp(0);
ALTER TABLE zorve_fin.contrato ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0);
ALTER TABLE zorve_fin.contrato ADD COLUMN IF NOT EXISTS valor numeric(15,2);
ALTER TABLE zorve_acad.matricula ADD COLUMN IF NOT EXISTS ano numeric(4);
ALTER TABLE zorve_acad.matricula ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE zorve_acad.matricula ADD COLUMN IF NOT EXISTS id_pessoa_matriculada numeric(10)
  REFERENCES zorve_acad.pessoa (id_pessoa);
