-- The digits of a text, in order; NULL for NULL.
CREATE OR REPLACE FUNCTION zorve.so_numero(texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(texto, '[^0-9]', '', 'g')
$$;

-- Cached registry replies are stamped with the server clock the modules read.
ALTER TABLE zorve.cache_cadastro ALTER COLUMN data SET DEFAULT zorve.sysdate();
