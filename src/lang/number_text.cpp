// Number texts with a decimal comma.
