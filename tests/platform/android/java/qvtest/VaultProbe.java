package qvtest;

import com.zemrafi.common.CredentialVault;
import java.io.File;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/**
 * One use of the credential store in a Java machine of its own, so that a test can write,
 * end the machine, and read back in a new one:
 *   put FOLDER NAME VALUE   prints "kept" or "refused"
 *   get FOLDER NAME         prints "value=<the value>" or "none"
 */
public final class VaultProbe {
    private VaultProbe() {}

    public static void main(String[] args) {
        PrintStream out = new PrintStream(System.out, true, StandardCharsets.UTF_8);
        CredentialVault vault = new CredentialVault(new File(args[1]));
        if (args[0].equals("put")) {
            out.println(vault.put(args[2], args[3]) ? "kept" : "refused");
        } else {
            String value = vault.get(args[2]);
            out.println(value == null ? "none" : "value=" + value);
        }
    }
}
